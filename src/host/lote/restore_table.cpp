/*
 * Prints what an undo did or would do: a table, an error line if there was one, and a closing
 * count. The table has a line for each kept record, or a single one for a product with nothing
 * kept. The summary counts products instead, so the two need not agree.
 */
#include "host/lote/restore_table.h"

#include "host/lote/table_text.h"

#include <ostream>

namespace lote {
namespace {

// A level with nothing kept shows as 0, while a missing cost shows as "-".
std::string kept(const calc::PrecoGuardado& guardado) {
    std::array<double, 6> prices{};
    for (int level = 0; level < 6; ++level)
        prices[level] = guardado.precos[level].value_or(0);
    return sixPrices(prices) + "  " + (guardado.custoSaida ? money(*guardado.custoSaida) : "-");
}

std::string today(const calc::PrecoGuardado& guardado) {
    if (!guardado.hoje)
        return "-";
    return sixPrices(guardado.hoje->precos) + "  " + money(guardado.hoje->custo);
}

} // namespace

void printRestore(std::ostream& out, const RestoreReport& report, bool dryRun) {
    Table table{{"code", "normal", "kept on", "today's prices and cost", "kept prices and cost",
                 "written", "why"}};
    int restored = 0;
    int nothingKept = 0;
    for (const calc::RestauracaoProduto& produto : report.products) {
        if (produto.guardados.empty()) {
            ++nothingKept;
            table.push_back({std::to_string(produto.produto), std::to_string(produto.produto), "",
                             "", "", "NÃO", produto.motivo});
            continue;
        }
        // Counted once per product: one with three kept codes adds three table lines but 1 here.
        restored += produto.restaurado ? 1 : 0;
        for (const calc::PrecoGuardado& guardado : produto.guardados)
            table.push_back({std::to_string(guardado.codigo), std::to_string(produto.produto),
                             os::formatDate(guardado.data), today(guardado), kept(guardado),
                             dryRun               ? "-"
                             : produto.restaurado ? "SIM"
                                                  : "NÃO",
                             guardado.hoje ? produto.motivo : "no product has the code"});
    }
    if (!report.products.empty())
        printTable(out, table);
    if (!report.error.empty())
        out << "error: " << oneLine(report.error) << "\n";
    // Five products, two of them with nothing kept, give 3. After an error the counts cover only
    // the products finished before it.
    const int withKept = static_cast<int>(report.products.size()) - nothingKept;
    if (dryRun)
        out << withKept << " products would be restored, " << nothingKept
            << " have nothing kept; nothing was written to any database\n";
    else
        out << restored << " products restored, " << nothingKept << " have nothing kept"
            << (report.error.empty() ? "" : "; an error stopped it") << "\n";
}

} // namespace lote
