#pragma once

// What the benchmarks on the large store share: the generated store database of 100 000
// products cached in bench-cache/ of the build folder, the load's statements run bare, and the
// reporter that keeps each benchmark's time for the ratios.

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// The cached large store database: 100 000 products with their copies, a year of one million
/// order lines, 200 000 goods receipts.
std::string lojaGrande();

/// Generates lojaGrande() from the store template unless it exists.
void prepararLojaGrande();

/// Generates lojaGrande() from the store template unless it exists.
void prepararLojaGrande();

/// The real time per iteration of each benchmark, in milliseconds, by name.
class Coletor : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    std::map<std::string, double> media;
};

/// The load's statements on one query pair per transaction, as the screen holds them: kept
/// from one run to the next.
struct ConsultasBare {
    explicit ConsultasBare(db::Database& banco)
        : geral(banco), qGeral(banco, geral), geral2(banco), qGeral2(banco, geral2) {}

    /// The statements of loading `produto`: its last calculation, the main store's prices, the
    /// product, its inputs, its copies and each listed copy.
    void carga(int produto);
    /// The footer's statements for `produto`.
    void rodape(int produto);

    db::Transaction geral;
    db::Query qGeral;
    db::Transaction geral2;
    db::Query qGeral2;
};

/// Prints "TELA t ms   consultas c ms   razao t/c" with `limite` after it, when both ran.
void imprimirRazao(const Coletor& coletor, const char* tela, const char* consultas,
                   const char* limite);

} // namespace bench
