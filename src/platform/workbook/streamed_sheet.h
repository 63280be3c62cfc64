#pragma once

#include "platform/workbook/row_source.h"
#include "platform/workbook/workbook.h"

#include <memory>

namespace workbook {

/// A sheet over a RowSource that keeps only the block of lines it reached last.
class StreamedSheet : public Sheet {
public:
    StreamedSheet(std::unique_ptr<RowSource> source, std::string where);

    Cell cell(std::string_view letters, int line) override;

private:
    std::unique_ptr<RowSource> source_;
    std::string where_;
    RowBlock row_;        // the first block that does not end before the line asked last
    bool hasRow_ = false; // false before the first read and after the end
    bool ended_ = false;
    int lastLine_ = 0;
};

/// The column number of `letters`, or the error naming them in `where`.
int checkedColumn(std::string_view letters, int line, std::string_view where);

} // namespace workbook
