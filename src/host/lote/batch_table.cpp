/*
 * Turns a finished BatchReport into plain text on a stream, with one entry point for a run and one
 * for a dry run. Both load the report's rows into a ClientDataSet laid out by camposLinhaLote, so
 * that cells are read by field name, gather them as a table of strings whose first line is the
 * header, and leave the alignment to printTable. Workbook lines and messages that belong to no row
 * follow the table. The report itself is only read.
 */
#include "host/lote/batch_table.h"

#include "batch/linha_lote.h"
#include "platform/dataset/client_dataset.h"
#include "platform/ui/number_format.h"
#include "platform/ui/utf8.h"

#include <algorithm>
#include <ostream>

namespace lote {
namespace {

using Table = std::vector<std::vector<std::string>>;

// Counts decoded characters, not bytes: "NÃO" takes four bytes in UTF-8 but three columns, and
// padding by bytes would shift the columns after it.
std::size_t width(const std::string& text) {
    return ui::decodeUtf8(text).size();
}

/// Columns padded to their widest cell, two blanks apart; the last column is not padded.
void printTable(std::ostream& out, const Table& table) {
    // Two passes are needed, because the widest cell of a column may stand in the last line.
    std::vector<std::size_t> widths;
    for (const auto& line : table) {
        // Lines may differ in length: the vector only grows, and a new column starts at width 0.
        widths.resize(std::max(widths.size(), line.size()));
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], width(line[c]));
    }
    for (const auto& line : table) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            text += line[c];
            // In a column 7 wide, a cell of 4 gets 7 - 4 + 2 = 5 blanks. The subtraction cannot go
            // below zero, as the first pass measured this same cell.
            if (c + 1 < line.size())
                text += std::string(widths[c] - width(line[c]) + 2, ' ');
        }
        // An empty last cell would leave the padding before it at the line's end, so it is cut.
        // For a line of blanks only, npos + 1 wraps to 0 and an empty line is printed.
        out << text.substr(0, text.find_last_not_of(' ') + 1) << "\n";
    }
}

/// A message on one line: every run of line ends becomes one blank.
std::string oneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const bool end = c == '\r' || c == '\n';
        if (!end)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    return line;
}

std::string joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const auto& message : messages)
        text += (text.empty() ? "" : " | ") + oneLine(message);
    return text;
}

std::string money(double value) {
    return ui::formatFixed(value, 2, true);
}

/// Six prices; a level without a price (0 or below) is "-".
std::string sixPrices(const std::array<double, 6>& prices) {
    std::string text;
    // The "-" keeps the place of its level, so the third entry is the third level even when the
    // first two have no price.
    for (const double price : prices)
        text += (text.empty() ? "" : " ") + (price > 0 ? money(price) : std::string("-"));
    return text;
}

std::array<double, 6> newPrices(const dataset::ClientDataSet& row) {
    std::array<double, 6> prices{};
    // The fields count from 1 and the array from 0: NovoPreco1 lands in prices[0].
    for (int level = 0; level < 6; ++level)
        prices[level] = row.asFloat("NovoPreco" + std::to_string(level + 1));
    return prices;
}

/// The settings of a row as the run applies them: flags, class, table mark, quantity, rule.
std::string settings(const dataset::ClientDataSet& row) {
    std::string text;
    // An empty value adds nothing, so the cell names only what the row sets: Flag2 "S" and
    // Quantidade 3 alone give "Flag2=S Qtd=3".
    const auto add = [&text](const std::string& name, const std::string& value) {
        if (!value.empty())
            text += (text.empty() ? "" : " ") + name + "=" + value;
    };
    for (int flag = 1; flag <= 5; ++flag)
        add("Flag" + std::to_string(flag), row.asString("Flag" + std::to_string(flag)));
    // A "-" in ABC counts as no class, and below a rule number of 0 counts as no rule; both are
    // passed on as empty so that add leaves them out.
    add("ABC", row.asString("ABC") == "-" ? "" : row.asString("ABC"));
    add("Tabela", row.asString("Tabela"));
    add("Qtd", row.asString("Quantidade"));
    add("Regra", row.asInteger("RegraPrecoCalculo") != 0 ? row.asString("RegraPrecoCalculo") : "");
    return text;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new one. WindowDriver records no Adicionada line as skipped.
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

/// The workbook lines that added nothing, with their reasons, and the messages of no row.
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

/// The rows as the list holds them before a run: store, new prices, settings, and "another
/// store" for a row the run would refuse; headed as such after a failed import.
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
    // Without rows the table would be a lone header, so nothing is printed.
    if (report.rows.empty())
        return;
    if (report.importFailed)
        out << "rows the import added before its error:\n";
    printTable(out, table);
}

std::string seconds(double value) {
    return ui::formatFixed(value, 2, false) + " s";
}

} // namespace

void printRun(std::ostream& out, const BatchReport& report) {
    dataset::ClientDataSet row(calc::camposLinhaLote());
    row.replaceRows(report.rows);
    Table table{{"code", "product", "new prices", "profit", "cost", "written", "messages"}};
    int written = 0;
    int notWritten = 0;
    // Moves in step with the dataset, since the report's per-row vectors are matched by position.
    // They can be shorter than the rows, as after a failed import, hence the bounds check before
    // each lookup.
    std::size_t i = 0;
    for (row.first(); !row.eof(); row.next(), ++i) {
        const std::string calculado = row.asString("Calculado");
        // Each comparison adds 0 or 1. A row with neither value is counted in neither total and
        // ends up as not reached: of 10 rows with 6 "SIM" and 1 "NÃO", 3 were not reached.
        written += calculado == "SIM";
        notWritten += calculado == "NÃO";
        const bool priced = i < report.prices.size() && report.prices[i];
        const std::string unread = i < report.unreadPrices.size() ? report.unreadPrices[i] : "";
        std::vector<std::string> messages =
            i < report.messages.size() ? report.messages[i] : std::vector<std::string>{};
        if (!unread.empty())
            messages.push_back("prices not read back: " + unread);
        // The price cell tells three cases apart: the prices read back, "not read" when reading
        // them failed, and "-" when there is neither a price nor a reason.
        table.push_back({row.asString("Codigo"), row.asString("Produto"),
                         priced           ? sixPrices(*report.prices[i])
                         : unread.empty() ? "-"
                                          : "not read",
                         row.isNull("Lucro") ? "" : money(row.asFloat("Lucro")),
                         row.isNull("CustoSaida") ? "" : money(row.asFloat("CustoSaida")),
                         calculado, joined(messages)});
    }
    // After a failed import the rows are still as the list held them, so they are shown in the
    // list's layout and the table built above is not used.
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
    // Tested apart from the outcome above, because a signal can also accompany an error or a run
    // that never started; the line then ends with both remarks.
    if (report.outcome == Outcome::Stopped || report.signalled)
        out << "; stopped by a signal";
    out << "\n";
}

void printDryRun(std::ostream& out, const BatchReport& report) {
    // The mode stays empty when the list window was never filled, for instance because the store
    // did not open; there is then no preview to head.
    if (!report.mode.empty())
        out << "dry run, mode " << report.mode << ": " << report.rows.size() << " rows\n";
    printListRows(out, report);
    printUnrowed(out, report);
    out << "nothing was written to any database\n";
}

} // namespace lote
