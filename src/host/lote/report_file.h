#pragma once

#include "host/lote/batch_run.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lote {

/// One line of a report file: a row of the run or of the preview.
struct ReportLine {
    std::string store;
    int code = 0;
    std::string product;
    /// The product's six prices before the row and after it; nothing where there were none.
    std::optional<std::array<double, 6>> today;
    std::optional<std::array<double, 6>> prices;
    /// The change of the 30-day price in %.
    std::optional<double> change;
    std::optional<double> profit;
    std::optional<double> cost;
    /// "SIM" or "NÃO"; empty for a row the run did not reach.
    std::string written;
    std::string messages;
};

/// The file name's extension in small letters: ".xlsx" and ".csv" are the report files.
std::string reportExtension(const std::string& path);

/// The lines of a run's or a preview's table, in row order.
std::vector<ReportLine> reportLines(const BatchReport& report);

/// How many lines moved their 30-day price into each band of change (each band holds its upper
/// bound): up to −50 %, −50 to −20, −20 to −5, −5 to 0, 0 to 5, 5 to 20, 20 to 50, above 50 %;
/// the bands' names as the chart shows them. Lines without a change are not counted.
struct ChangeBands {
    std::vector<std::string> names;
    std::vector<int> counts;
};
ChangeBands changeBands(const std::vector<ReportLine>& lines);

/// Writes `lines` to `path`: a workbook (.xlsx) with the table on its first sheet (header row,
/// frozen panes, numbers as numbers in the format #,##0.00, widths that fit) and a second sheet
/// "Variação" with the lines counted by band of change and a column chart of them, or text of
/// separated values (.csv: ";", decimal comma, in the Windows code page as the program's other
/// text files and as a spreadsheet opens a CSV there), by the name's extension (any letter
/// case). Throws std::runtime_error naming the file for another extension or a failed write.
void writeReportFile(const std::string& path, const std::vector<ReportLine>& lines);

} // namespace lote
