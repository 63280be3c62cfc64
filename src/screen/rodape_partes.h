#pragma once

// Internal to the footer's files: the pieces the single-store footer and "TOTAL GERAL" share.

#include "platform/os/date.h"

#include <optional>
#include <string>
#include <string_view>

namespace db {
class Query;
}

namespace calc {

class TFormPrincipal;

/// A goods receipt as the footer shows it.
struct Chegada {
    os::Date data;
    std::string quantidade;      ///< as the database gives it
    std::string estoqueAnterior; ///< a whole number
    std::string origem;          ///< the supplier, or the entry's remark when there is none
};

/// Adds the sales and transfers of the last 366 days of `referencia` on the connected
/// database to the footer grid.
void somarVendas(TFormPrincipal& tela, int referencia);
/// Adds the rows of the sales statement (kSqlVendasRodape) read in `vendas` to the grid.
void somarLinhasVendas(TFormPrincipal& tela, db::Query& vendas);

/// The first receipt of `referencia` on the connected database that has its matching entry.
std::optional<Chegada> lerChegada(TFormPrincipal& tela, int referencia);
/// The first receipt that the arrival statement (kSqlChegadaRodape) read in `chegadas`.
std::optional<Chegada> primeiraChegada(const db::Query& chegadas);

/// The last-arrival labels and the entry date; "Não houve lançamentos desse código" without
/// a receipt, the entry date then unchanged.
void mostrarChegada(TFormPrincipal& tela, const std::optional<Chegada>& chegada);

/// The three profit percentages of the grid whose names end in `sufixo` ("" for the main
/// grid, a block's suffix for a block of the general footer): "0,0" for a period whose profit
/// or sales value is 0.
void calcularPercentuais(TFormPrincipal& tela, std::string_view sufixo);

} // namespace calc
