/*
 * Flattens a run or its rehearsal into ReportLine records and writes them as separated text or as
 * a workbook with a chart. reportLines makes the records, and cells turns each one into twenty
 * values in the order of kHeader. Both writers go through cells, so the two formats share one
 * column order. The workbook writer also asks changeBands for the counts that its second sheet and
 * chart show.
 */
#include "host/lote/report_file.h"

#include "batch/linha_lote.h"
#include "host/lote/table_text.h"
#include "platform/dataset/client_dataset.h"
#include "platform/os/text_file.h"
#include "platform/ui/number_format.h"
#include "platform/ui/utf8.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <xlsxwriter.h>

namespace lote {
namespace {

// The order must match what cells builds: 0 to 2 store, code and product, 3 to 8 today's prices, 9
// to 14 the new ones, 15 to 17 change, profit and cost, 18 and 19 the texts. Both writers pick out
// the code by its index 1, so moving that column means changing those tests too.
const std::vector<std::string> kHeader{"Loja",       "Código", "Produto", "Hoje 1",  "Hoje 2",
                                       "Hoje 3",     "Hoje 4", "Hoje 5",  "Hoje 6",  "Novo 1",
                                       "Novo 2",     "Novo 3", "Novo 4",  "Novo 5",  "Novo 6",
                                       "Variação %", "Lucro",  "Custo",   "Gravado", "Mensagens"};

/// The upper bounds of the bands of change, in %; the last band has none.
constexpr std::array<double, 7> kBandTops{-50, -20, -5, 0, 5, 20, 50};

std::optional<std::array<double, 6>> sixOf(const std::optional<calc::PrecosProduto>& product) {
    return product ? std::optional(product->precos) : std::nullopt;
}

/// A cell of a line: a number or a text; nothing is an empty cell.
struct Value {
    // When set, it wins: the writers look at the text only if there is no number.
    std::optional<double> number;
    std::string text;
};

std::vector<Value> cells(const ReportLine& line) {
    std::vector<Value> row{{{}, line.store}, {double(line.code), ""}, {{}, line.product}};
    // A missing set of prices still adds six empty cells, so that the later values stay under
    // their headings.
    for (const auto* six : {&line.today, &line.prices})
        for (int level = 0; level < 6; ++level)
            row.push_back({*six ? std::optional((**six)[level]) : std::nullopt, ""});
    for (const auto* number : {&line.change, &line.profit, &line.cost})
        row.push_back({*number, ""});
    row.push_back({{}, line.written});
    row.push_back({{}, line.messages});
    return row;
}

// Quotes go round a text only if it holds a semicolon, a quote or a line break, which would
// otherwise split the field or the row. Inner quotes are doubled: a"b becomes "a""b".
std::string csvField(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void writeCsv(const std::string& path, const std::vector<ReportLine>& lines) {
    std::string text;
    for (std::size_t c = 0; c < kHeader.size(); ++c)
        text += (c ? ";" : "") + kHeader[c];
    text += "\r\n";
    for (const ReportLine& line : lines) {
        const std::vector<Value> row = cells(line);
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c)
                text += ";";
            // A code is a whole number; the others two decimals, without thousands, so that a
            // spreadsheet reads them back as numbers.
            if (row[c].number)
                text +=
                    c == 1 ? std::to_string(line.code) : ui::formatFixed(*row[c].number, 2, false);
            else
                text += csvField(row[c].text);
        }
        text += "\r\n";
    }
    os::writeTextFile(path, text);
}

[[noreturn]] void failed(const std::string& path, lxw_error error) {
    throw std::runtime_error("the report " + path +
                             " could not be written: " + lxw_strerror(error));
}

void check(const std::string& path, lxw_error error) {
    if (error != LXW_NO_ERROR)
        failed(path, error);
}

// The library owns the formats, sheets and chart made from the workbook, so none is freed here.
// workbook_close assembles the file and releases them all, which is why it comes last and why its
// result tells whether the file was written.
void writeXlsx(const std::string& path, const std::vector<ReportLine>& lines) {
    lxw_workbook* book = workbook_new(path.c_str());
    if (book == nullptr)
        throw std::runtime_error("the report " + path + " could not be made");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* brazilian = workbook_add_format(book);
    format_set_num_format(brazilian, "#,##0.00");
    lxw_worksheet* table = workbook_add_worksheet(book, "Lote");
    std::vector<std::size_t> widths(kHeader.size());
    for (std::size_t c = 0; c < kHeader.size(); ++c) {
        worksheet_write_string(table, 0, static_cast<lxw_col_t>(c), kHeader[c].c_str(), bold);
        // Widths count characters, not bytes: "Código" takes 7 bytes in UTF-8 but starts its
        // column at 6.
        widths[c] = ui::decodeUtf8(kHeader[c]).size();
    }
    lxw_row_t r = 1;
    for (const ReportLine& line : lines) {
        const std::vector<Value> row = cells(line);
        for (std::size_t c = 0; c < row.size(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            std::size_t shown = 0;
            if (row[c].number) {
                // The code keeps the default format, as it is a whole number; the other numbers
                // get two decimals. The cell stores the bare number, so its width is measured on
                // formatted text instead.
                worksheet_write_number(table, r, col, *row[c].number, c == 1 ? nullptr : brazilian);
                shown = c == 1 ? std::to_string(line.code).size() : money(*row[c].number).size();
            } else if (!row[c].text.empty()) {
                worksheet_write_string(table, r, col, row[c].text.c_str(), nullptr);
                shown = ui::decodeUtf8(row[c].text).size();
            }
            widths[c] = std::max(widths[c], shown);
        }
        ++r;
    }
    // The longest text is capped at 80 and gets 2 more as margin: a 6-character column becomes 8
    // wide, one with a 200-character message 82.
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(table, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             static_cast<double>(std::min<std::size_t>(widths[c], 80)) + 2,
                             nullptr);
    // Row 0 and the first three columns stay in view while scrolling, so a price can still be
    // matched to its store, code and product.
    worksheet_freeze_panes(table, 1, 3);

    const ChangeBands bands = changeBands(lines);
    lxw_worksheet* moves = workbook_add_worksheet(book, "Variação");
    worksheet_write_string(moves, 0, 0, "Variação do preço de 30 dias", bold);
    worksheet_write_string(moves, 0, 1, "Linhas", bold);
    for (std::size_t b = 0; b < bands.names.size(); ++b) {
        worksheet_write_string(moves, static_cast<lxw_row_t>(b + 1), 0, bands.names[b].c_str(),
                               nullptr);
        worksheet_write_number(moves, static_cast<lxw_row_t>(b + 1), 1, bands.counts[b], nullptr);
    }
    worksheet_set_column(moves, 0, 0, 30, nullptr);
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_COLUMN);
    // The heading takes row 0 and the eight bands rows 1 to 8, so the number of bands is also the
    // last band's row. The series refer to the sheet by name, which must stay the same as the one
    // given when the sheet was added.
    const auto last = static_cast<lxw_row_t>(bands.names.size());
    lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
    chart_series_set_categories(series, "Variação", 1, 0, last, 0);
    chart_series_set_values(series, "Variação", 1, 1, last, 1);
    chart_title_set_name(chart, "Linhas por variação do preço de 30 dias (%)");
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    worksheet_insert_chart(moves, 1, 3, chart);
    check(path, workbook_close(book));
}

} // namespace

// Only the last extension counts: "lote.CSV" gives ".csv", "a.xlsx.bak" gives ".bak", and a name
// that is just ".csv" gives an empty text. The unsigned char parameter matters because tolower is
// undefined for negative values, which bytes of accented letters can be.
std::string reportExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

std::vector<ReportLine> reportLines(const BatchReport& report) {
    std::vector<ReportLine> lines;
    dataset::ClientDataSet row(calc::camposLinhaLote());
    // Both sources end in this helper. A null outcome leaves the prices and the cost unset, which
    // the writers turn into empty cells rather than zeros.
    const auto add = [&](const dataset::Row& values, const calc::DesfechoLinha* outcome,
                         std::optional<double> change, const std::string& messages) {
        row.replaceRows({values});
        row.first();
        ReportLine& line = lines.emplace_back();
        line.store = row.asString("Empresa");
        line.code = row.asInteger("Codigo");
        line.product = row.asString("Produto");
        line.written = row.asString("Calculado");
        if (outcome != nullptr) {
            line.today = sixOf(outcome->antes);
            // New prices and cost are kept only for a row marked "SIM". The change is taken as
            // given, so a row that was not written can show a change beside empty new prices.
            if (line.written == "SIM" && outcome->depois) {
                line.prices = outcome->depois->precos;
                line.cost = outcome->depois->custo;
            }
        }
        line.change = change;
        if (!row.isNull("Lucro"))
            line.profit = row.asFloat("Lucro");
        line.messages = messages;
    };
    if (report.preview) {
        for (const calc::LinhaSimulada& simulada : report.preview->linhas) {
            // The reason and the flag share one column, parted by " | " only when both are there.
            std::string messages = simulada.desfecho.motivo;
            if (!simulada.alerta.empty())
                messages += (messages.empty() ? "" : " | ") + simulada.alerta;
            add(simulada.linha, &simulada.desfecho, simulada.variacao, messages);
        }
        return lines;
    }
    // The rows set the number of lines. Outcomes and messages may be shorter, so each index is
    // checked, and a row past their end still gets its line without prices, change or messages.
    for (std::size_t i = 0; i < report.rows.size(); ++i) {
        const calc::DesfechoLinha* outcome =
            i < report.outcomes.size() ? &report.outcomes[i] : nullptr;
        std::optional<double> change;
        // Index 1 is the 30-day price. Without prices on both sides there is no change, and
        // changeBands then passes the line over.
        if (outcome != nullptr && outcome->antes && outcome->depois)
            change =
                calc::variacaoPercentual(outcome->antes->precos[1], outcome->depois->precos[1]);
        add(report.rows[i], outcome, change,
            i < report.messages.size() ? joined(report.messages[i]) : "");
    }
    return lines;
}

ChangeBands changeBands(const std::vector<ReportLine>& lines) {
    ChangeBands bands;
    bands.names.push_back("até -50 %");
    // Each name joins two neighbouring bounds, the first being "-50 a -20 %". The names at both
    // ends are fixed texts, so they must be changed together with the first and last bound.
    for (std::size_t b = 1; b < kBandTops.size(); ++b)
        bands.names.push_back(ui::formatFixed(kBandTops[b - 1], 0, false) + " a " +
                              ui::formatFixed(kBandTops[b], 0, false) + " %");
    bands.names.push_back("acima de 50 %");
    bands.counts.assign(bands.names.size(), 0);
    for (const ReportLine& line : lines) {
        if (!line.change)
            continue;
        // lower_bound finds the first bound not below the change, so a bound belongs to the band
        // it closes: 5 gives index 4, "0 a 5 %", and 5.01 gives index 5. An unchanged price, 0,
        // lands in "-5 a 0 %". Above 50 the search ends at index 7, the last band.
        const auto band =
            std::lower_bound(kBandTops.begin(), kBandTops.end(), *line.change) - kBandTops.begin();
        ++bands.counts[static_cast<std::size_t>(band)];
    }
    return bands;
}

// With no lines the file is still made, holding its headings and, in a workbook, eight bands
// counted 0.
void writeReportFile(const std::string& path, const std::vector<ReportLine>& lines) {
    const std::string ext = reportExtension(path);
    if (ext == ".xlsx")
        writeXlsx(path, lines);
    else if (ext == ".csv")
        writeCsv(path, lines);
    else
        throw std::runtime_error("the report " + path + " must end in .xlsx or .csv");
}

} // namespace lote
