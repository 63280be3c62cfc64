#pragma once

#include "platform/workbook/cell.h"

#include <string>
#include <vector>

namespace workbook {

/// Lines `line` to `line + count - 1` of a sheet, all alike (a repeated row keeps one copy);
/// `cells` in ascending columns, each run covering `count` columns alike.
struct RowBlock {
    struct Run {
        int column;
        int count;
        Cell value;
        const std::string* sharedText; // the value when not null, saving a copy of the text
    };
    int line = 0;
    int count = 1;
    std::vector<Run> cells;

    /// Adds a run of non-empty cells after the last one; an error text (naming the column) when
    /// it does not come after the last run or passes the last column, empty when added.
    std::string append(int column, int count, Cell value, const std::string* sharedText = nullptr);
    /// The value at `column`; empty where no run covers it.
    Cell at(int column) const;
};

/// The lines of one sheet in ascending order, read forward; only lines with a non-empty cell
/// need to come.
class RowSource {
public:
    virtual ~RowSource() = default;
    /// The next block of lines after the one given last; false at the end of the sheet. Throws
    /// platform::Error for a malformed sheet.
    virtual bool next(RowBlock& row) = 0;
    /// Starts again from the first line.
    virtual void restart() = 0;
};

} // namespace workbook
