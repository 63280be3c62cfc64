/*
 * Prints a rehearsed run as one table and a closing summary line built up from clauses. Each
 * simulated row is loaded into a one-row ClientDataSet to read its fields by name, while prices,
 * change and flag come from the simulation's own results. Two counters filled in the row loop feed
 * the summary, so the summary has to come after it. A report without a preview leaves early with
 * its list rows and unrowed messages.
 */
#include "host/lote/preview_table.h"

#include "batch/linha_lote.h"
#include "host/lote/batch_table.h"
#include "host/lote/table_text.h"
#include "platform/dataset/client_dataset.h"

#include <ostream>

namespace lote {
namespace {

std::string prices(const std::optional<calc::PrecosProduto>& produto) {
    return produto ? sixPrices(produto->precos) : "-";
}

// The separator goes in only once some text has been gathered, so empty leading parts leave no
// stray comma.
std::string joinedWith(const std::vector<std::string>& parts, const char* between) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : between) + part;
    return text;
}

} // namespace

void printPreview(std::ostream& out, const BatchReport& report) {
    if (!report.preview) {
        printListRows(out, report);
        printUnrowed(out, report);
        out << "nothing was previewed; nothing was written to any database\n";
        return;
    }
    const calc::Simulacao& preview = *report.preview;
    // The guard loses the first character of percent's text, which the change column keeps; a
    // guard of 0 prints as "off".
    out << "preview, mode " << report.mode << ", guard "
        << (report.maxChange > 0 ? percent(report.maxChange).substr(1) : std::string("off")) << ": "
        << preview.linhas.size() << " rows\n";
    Table table{{"code", "product", "today's prices", "new prices", "change", "profit", "cost",
                 "also writes", "written", "why", "flag"}};
    int written = 0;
    int flagged = 0;
    dataset::ClientDataSet row(calc::camposLinhaLote());
    for (const calc::LinhaSimulada& linha : preview.linhas) {
        row.replaceRows({linha.linha});
        row.first();
        const calc::DesfechoLinha& desfecho = linha.desfecho;
        // Only "SIM" lets the new prices and the cost show; a refused row gets "-" and a blank
        // even when its outcome holds prices.
        const bool sim = row.asString("Calculado") == "SIM";
        written += sim;
        flagged += !linha.alerta.empty();
        table.push_back({row.asString("Codigo"), row.asString("Produto"), prices(desfecho.antes),
                         sim ? prices(desfecho.depois) : "-",
                         linha.variacao ? percent(*linha.variacao) : "",
                         row.isNull("Lucro") ? "" : money(row.asFloat("Lucro")),
                         sim && desfecho.depois ? money(desfecho.depois->custo) : "",
                         joinedWith(linha.outras, ","), row.asString("Calculado"),
                         oneLine(desfecho.motivo), linha.alerta});
    }
    if (!preview.linhas.empty())
        printTable(out, table);
    printUnrowed(out, report);
    // Whatever is not marked "SIM" counts as not written: 10 rows with 7 marked give 3.
    const int notWritten = static_cast<int>(preview.linhas.size()) - written;
    out << written << " rows would be written, " << notWritten << " not, " << flagged << " flagged";
    // Row 0 stands for no error, so the clause appears only for a real row number.
    if (preview.linhaDoErro != 0)
        out << "; an error would stop the run at row " << preview.linhaDoErro << ": "
            << oneLine(preview.erro);
    if (preview.interrompida)
        out << "; stopped by a signal";
    if (!preview.exata)
        out << "; NOT EXACT: the connection was lost during the preview";
    out << "; nothing was written to any database\n";
}

} // namespace lote
