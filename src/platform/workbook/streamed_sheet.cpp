/*
 * Answers cell requests from a forward-only RowSource by holding one block of lines and reading on
 * only when the line asked lies past it.
 */
#include "platform/workbook/streamed_sheet.h"

#include "platform/workbook/columns.h"
#include "platform/workbook/workbook_error.h"

namespace workbook {

int checkedColumn(std::string_view letters, int line, std::string_view where) {
    const int column = columnNumber(letters);
    if (column == 0)
        throw invalidWorkbook(where, "coluna \"" + std::string(letters) + "\" inexistente");
    if (line < 1)
        throw invalidWorkbook(where, "linha " + std::to_string(line) + " inexistente");
    return column;
}

StreamedSheet::StreamedSheet(std::unique_ptr<RowSource> source, std::string where)
    : source_(std::move(source)), where_(std::move(where)) {}

Cell StreamedSheet::cell(std::string_view letters, int line) {
    const int column = checkedColumn(letters, line, where_);
    if (line < lastLine_) {
        source_->restart();
        hasRow_ = ended_ = false;
    }
    lastLine_ = line;
    // Skips blocks that end before `line`: a block at 5 covering 3 lines serves 5 to 7, and 8
    // reads on. A block past `line` stays held, since the gap is empty and a later line may need
    // it.
    while (!ended_ && (!hasRow_ || row_.line + row_.count <= line)) {
        row_.cells.clear();
        hasRow_ = source_->next(row_);
        ended_ = !hasRow_;
    }
    if (!hasRow_ || row_.line > line)
        return {};
    return row_.at(column);
}

} // namespace workbook
