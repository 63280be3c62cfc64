/*
 * Opens a statement for one product code on a freshly restarted transaction and hands back the
 * caller's own query.
 */
#include "screen/consulta_por_codigo.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace calc {

db::Query& abrirPorCodigo(db::Transaction& transacao, db::Query& query, std::string_view sql,
                          int codigo) {
    transacao.restart();
    query.setSql(sql);
    query.setInt("Codigo", codigo);
    query.open();
    return query;
}

} // namespace calc
