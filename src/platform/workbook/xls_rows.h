#pragma once

#include "platform/workbook/biff_records.h"
#include "platform/workbook/row_source.h"
#include "platform/workbook/xls_globals.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace workbook {

/// The lines of one worksheet of an .xls, read record by record from its BOF: numbers, RK and
/// MULRK numbers, shared and own texts, booleans (1 and 0), errors as their text ("#DIV/0!")
/// and formulas as their cached result (a number, a text from the STRING record after them, a
/// boolean, an error, an empty text). Numbers whose cell format shows a date or a time come
/// marked as dates, counted from 30/12/1899 also in workbooks of the 1904 date system. Blank
/// cells and charts embedded in the sheet are skipped. Cells of one line may come in any
/// order; lines must come in ascending order, as every writer stores them.
class XlsRows : public RowSource {
public:
    XlsRows(CompoundStream stream, std::shared_ptr<const XlsGlobals> globals, std::uint64_t start,
            std::string where);

    bool next(RowBlock& row) override;
    void restart() override;

private:
    struct Found {
        int line;
        int column;
        Cell value;
        const std::string* sharedText;
    };

    // Reads one record and adds the cells it gives to found_; false at the sheet's end.
    bool readRecord();
    void readFormula(RecordReader& reader, int line, int column, std::uint16_t format);
    // Throws when `line` comes too late, or a formula's text was awaited.
    void checkNext(int line) const;
    void add(int line, int column, Cell value, const std::string* sharedText = nullptr);
    Cell number(double value, std::uint16_t format, int line, int column) const;
    std::string cellName(int line, int column) const;

    BiffRecords records_;
    std::shared_ptr<const XlsGlobals> globals_;
    std::uint64_t start_;
    std::string where_;
    std::vector<Found> found_; // cells read and not yet given, all of lines from lastLine_ on
    int lastLine_ = 0;         // the line given last
    int depth_ = 0;            // of BOF records inside the sheet (embedded charts)
    bool ended_ = false;
    std::optional<std::pair<int, int>> stringResult_; // the formula cell waiting for its text
};

} // namespace workbook
