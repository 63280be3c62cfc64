#pragma once

#include "platform/workbook/parsed_rows.h"
#include "platform/workbook/xlsx_styles.h"

#include <memory>
#include <string>
#include <vector>

namespace workbook {

using SharedStrings = std::vector<std::string>;

/// The rows of one worksheet part of an .xlsx package, parsed as they are reached. Rows and
/// cells without an "r" attribute follow the previous ones; the sheet's "dimension" is not
/// read. Cell types: shared and inline strings (rich-text runs joined, phonetic runs left
/// out, Excel's "_xHHHH_" escapes decoded), formula strings, booleans as 1/0, errors as their text,
/// ISO dates as serial numbers, numbers; ISO dates and numbers of a date style are marked as
/// dates.
class XlsxRows : public ParsedRows {
public:
    XlsxRows(std::shared_ptr<const ZipArchive> zip, std::string part,
             std::shared_ptr<const SharedStrings> strings,
             std::shared_ptr<const DateStyles> dateStyles, std::string where);

    void restart() override;

    /// What the "t" attribute of a cell says.
    enum class Type { Number, Shared, Text, Boolean, Date, Unknown };

private:
    void startElement(std::string_view name, const char** attributes) override;
    void endElement(std::string_view name) override;
    void characters(std::string_view text) override;
    void startRow(const char** attributes);
    void startCell(const char** attributes);
    void endCell();
    std::string cellName() const;

    std::shared_ptr<const ZipArchive> zip_;
    std::string part_;
    std::shared_ptr<const SharedStrings> strings_;
    std::shared_ptr<const DateStyles> dateStyles_;
    std::string where_;

    bool inSheetData_ = false;
    bool inRow_ = false;
    bool inCell_ = false;
    bool inInline_ = false;
    int phoneticDepth_ = 0;
    bool collecting_ = false;
    bool hasValue_ = false;
    RowBlock row_;
    int lastLine_ = 0;
    int column_ = 0;
    Type type_ = Type::Number;
    bool dateStyle_ = false;
    std::string text_;
    size_t runStart_ = 0; // where the text of the inline <t> being read starts in text_
};

} // namespace workbook
