#include "host/lote/batch_table.h"

#include "batch/linha_lote.h"
#include "host/lote/table_text.h"
#include "platform/dataset/client_dataset.h"
#include "platform/ui/number_format.h"

#include <algorithm>
#include <ostream>

namespace lote {
namespace {

std::array<double, 6> newPrices(const dataset::ClientDataSet& row) {
    std::array<double, 6> prices{};
    for (int level = 0; level < 6; ++level)
        prices[level] = row.asFloat("NovoPreco" + std::to_string(level + 1));
    return prices;
}

/// The settings of a row as the run applies them: flags, class, table mark, quantity, rule.
std::string settings(const dataset::ClientDataSet& row) {
    std::string text;
    const auto add = [&text](const std::string& name, const std::string& value) {
        if (!value.empty())
            text += (text.empty() ? "" : " ") + name + "=" + value;
    };
    for (int flag = 1; flag <= 5; ++flag)
        add("Flag" + std::to_string(flag), row.asString("Flag" + std::to_string(flag)));
    add("ABC", row.asString("ABC") == "-" ? "" : row.asString("ABC"));
    add("Tabela", row.asString("Tabela"));
    add("Qtd", row.asString("Quantidade"));
    add("Regra", row.asInteger("RegraPrecoCalculo") != 0 ? row.asString("RegraPrecoCalculo") : "");
    return text;
}

std::string reason(calc::DesfechoLinhaPlanilha why) {
    switch (why) {
    case calc::DesfechoLinhaPlanilha::OutraLoja:
        return "another store";
    case calc::DesfechoLinhaPlanilha::NaoEncontrado:
        return "not found";
    case calc::DesfechoLinhaPlanilha::SemNovidades:
        return "no prices nor settings";
    case calc::DesfechoLinhaPlanilha::Adicionada:
        break;
    }
    return "added";
}

std::string seconds(double value) {
    return ui::formatFixed(value, 2, false) + " s";
}

} // namespace

void printUnrowed(std::ostream& out, const BatchReport& report) {
    if (!report.skipped.empty()) {
        out << "workbook lines that added nothing:\n";
        Table lines{{"line", "code", "store", "why"}};
        for (const SkippedLine& line : report.skipped)
            lines.push_back({std::to_string(line.line), std::to_string(line.code), line.store,
                             reason(line.why)});
        printTable(out, lines);
    }
    for (const auto& message : report.general)
        out << "message: " << oneLine(message) << "\n";
}

void printListRows(std::ostream& out, const BatchReport& report) {
    dataset::ClientDataSet row(calc::camposLinhaLote());
    row.replaceRows(report.rows);
    Table table{{"code", "product", "store", "new prices", "settings", "note"}};
    for (row.first(); !row.eof(); row.next()) {
        const std::string loja = row.asString("Empresa");
        table.push_back({row.asString("Codigo"), row.asString("Produto"), loja,
                         sixPrices(newPrices(row)), settings(row),
                         loja != report.listStore ? "another store: written nothing" : ""});
    }
    if (report.rows.empty())
        return;
    if (report.importFailed)
        out << "rows the import added before its error:\n";
    printTable(out, table);
}

void printRun(std::ostream& out, const BatchReport& report) {
    dataset::ClientDataSet row(calc::camposLinhaLote());
    row.replaceRows(report.rows);
    Table table{{"code", "product", "new prices", "profit", "cost", "written", "messages"}};
    int written = 0;
    int notWritten = 0;
    std::size_t i = 0;
    for (row.first(); !row.eof(); row.next(), ++i) {
        const std::string calculado = row.asString("Calculado");
        written += calculado == "SIM";
        notWritten += calculado == "NÃO";
        const bool priced = i < report.prices.size() && report.prices[i];
        const std::string unread = i < report.unreadPrices.size() ? report.unreadPrices[i] : "";
        std::vector<std::string> messages =
            i < report.messages.size() ? report.messages[i] : std::vector<std::string>{};
        if (!unread.empty())
            messages.push_back("prices not read back: " + unread);
        table.push_back({row.asString("Codigo"), row.asString("Produto"),
                         priced           ? sixPrices(*report.prices[i])
                         : unread.empty() ? "-"
                                          : "not read",
                         row.isNull("Lucro") ? "" : money(row.asFloat("Lucro")),
                         row.isNull("CustoSaida") ? "" : money(row.asFloat("CustoSaida")),
                         calculado, joined(messages)});
    }
    if (report.importFailed)
        printListRows(out, report);
    else if (!report.rows.empty())
        printTable(out, table);
    printUnrowed(out, report);
    const int notReached =
        report.importFailed ? 0 : static_cast<int>(report.rows.size()) - written - notWritten;
    out << written << " rows written, " << notWritten << " not written";
    if (notReached > 0)
        out << ", " << notReached << " not reached";
    out << ", " << seconds(report.seconds);
    if (report.outcome == Outcome::Error)
        out << "; an error stopped the run at row " << report.errorRow;
    else if (report.outcome == Outcome::NotRun)
        out << "; nothing ran";
    if (report.outcome == Outcome::Stopped || report.signalled)
        out << "; stopped by a signal";
    out << "\n";
}

} // namespace lote
