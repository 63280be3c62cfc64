/*
 * Keeps a block of rows as runs of equal cells, in rising order without overlap as append()
 * checks, so that at() can find a column by binary search.
 */
#include "platform/workbook/row_source.h"

#include "platform/workbook/columns.h"
#include "platform/workbook/limits.h"

#include <algorithm>

namespace workbook {

std::string RowBlock::append(int column, int runCount, Cell value, const std::string* sharedText) {
    // Compares with the room left instead of adding, so a huge `runCount` cannot overflow.
    if (column < 1 || column > kMaxColumns || runCount > kMaxColumns - column + 1)
        return "coluna além de " + columnLetters(kMaxColumns);
    if (!cells.empty() && column < cells.back().column + cells.back().count)
        return "coluna " + columnLetters(column) + " fora de ordem";
    cells.push_back({column, runCount, std::move(value), sharedText});
    return {};
}

Cell RowBlock::at(int column) const {
    // The first run that does not end before `column`.
    const auto run = std::ranges::lower_bound(cells, column, {},
                                              [](const Run& r) { return r.column + r.count - 1; });
    // Between runs over columns 1-3 and 7-9, column 5 finds the second, which starts later: an
    // empty cell.
    if (run == cells.end() || run->column > column)
        return {};
    return run->sharedText ? Cell::ofText(*run->sharedText) : run->value;
}

} // namespace workbook
