/*
 * Chooses between two statements by the database the transaction is connected to, then binds and
 * runs the chosen one. Both use the same five parameter names, so a single set of bindings serves
 * either, although the product code stands first in one and last in the other.
 */
#include "pricing/atualizar_quantidades.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "store/connection_switch.h"

#include <string>

namespace calc {

void gravarQuantidades(db::Transaction& Tra_Geral, db::Query& Qry_Geral,
                       std::string_view localLambre, int codigo,
                       const std::array<int, 4>& quantidades) {
    // The main store keeps its quantities through its own procedure.
    const bool lojaPrincipal = namedInLowerCase(Tra_Geral.database(), localLambre);
    Tra_Geral.restart();
    Qry_Geral.setSql(lojaPrincipal ? "execute procedure produtos_atualiza_quant :codigo, :q1, "
                                     ":q2, :q3, :q4"
                                   : "update Produtos set quant1 = :q1, quant2 = :q2, quant3 = "
                                     ":q3, quant4 = :q4 where codigo = :codigo");
    Qry_Geral.setInt("codigo", codigo);
    // The array is positional: index 0 feeds q1 and index 3 feeds q4, so callers must keep that
    // order.
    Qry_Geral.setInt("q1", quantidades[0]);
    Qry_Geral.setInt("q2", quantidades[1]);
    Qry_Geral.setInt("q3", quantidades[2]);
    Qry_Geral.setInt("q4", quantidades[3]);
    Qry_Geral.execCommitted();
}

} // namespace calc
