#pragma once

// What the benchmarks on the large generated store share: the store database cached in
// bench-cache/ of the build folder, the load's and the footer's statements run bare, and the
// reporter that keeps each benchmark's time for the ratios.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/scripted_dialogs.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace calc::bench {

/// The measured product: one of the hundred best sellers, with a copy in every table and
/// about 500 order lines in the year.
constexpr int kProdutoMedido = 1000000;

/// The large store database (100 000 products with their copies, a year of one million order
/// lines, 200 000 goods receipts) in bench-cache/ of the build folder.
std::string lojaGrande();

/// Generates the large store database from the store template unless it is there already;
/// takes seconds the first time.
void prepararLojaGrande();

/// Skips the benchmark with the text of the error box the screen showed, if it showed one
/// instead of working; true then.
bool telaFalhou(const ui::ScriptedDialogs& dialogos, benchmark::State& state);

/// The real time per iteration of each benchmark, in milliseconds, by name.
class Coletor : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    std::map<std::string, double> media;
};

/// The load's and the footer's statements on a read-only query pair, as the screen holds
/// them: kept from one run to the next, the statements' own cost and nothing else.
struct ConsultasBare {
    explicit ConsultasBare(db::Database& banco)
        : geral(banco, db::Transaction::Access::ReadOnly), qGeral(banco, geral) {}

    /// The statements of loading `produto`: its last calculation, the main store's prices, the
    /// product, its inputs and its copies with their listing.
    void carga(int produto);
    /// One store's footer statements for `produto`.
    void rodape(int produto);

    db::Transaction geral;
    db::Query qGeral;
};

/// Prints "TELA t ms   consultas c ms   razao t/c" with `limite` after it, when both ran.
void imprimirRazao(const Coletor& coletor, const char* tela, const char* consultas,
                   const char* limite);

} // namespace calc::bench
