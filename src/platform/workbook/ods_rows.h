#pragma once

#include "platform/workbook/parsed_rows.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace workbook {

/// Opens, from its start, the XML that holds a spreadsheet's tables: content.xml of an .ods
/// package, or a flat .fods file whole.
using OdsContent = std::function<std::unique_ptr<ByteStream>()>;

/// The rows of table `number` (from 1) of an OpenDocument spreadsheet's content, parsed as
/// they are reached. Repeated rows and columns stay one block or run (never spread out), covered
/// cells take their place empty, floats, percentages and currencies give their "office:value",
/// dates and times their serial numbers marked as dates, booleans 1/0, other cells their
/// paragraphs' text (comments left out). Throws platform::Error when the table does not exist.
class OdsRows : public ParsedRows {
public:
    /// `label` names the file in messages, `where` the file and the sheet.
    OdsRows(OdsContent content, std::string label, int number, std::string where);

    void restart() override;

private:
    enum class Kind { Empty, Number, Date, Time, Boolean, Text };

    void startElement(std::string_view name, const char** attributes) override;
    void endElement(std::string_view name) override;
    void characters(std::string_view text) override;
    void startTable();
    void startRow(const char** attributes);
    void startCell(const char** attributes, bool covered);
    void startInCell(std::string_view name, const char** attributes);
    void endCell();
    void appendText(std::string_view text);
    std::int64_t repeatCount(const char** attributes, std::string_view attribute);

    OdsContent content_;
    std::string label_;
    int number_;
    std::string where_;

    int tablesSeen_ = 0;
    int openTables_ = 0;
    bool inTarget_ = false;
    bool inRow_ = false;
    bool inCell_ = false;
    RowBlock row_;
    std::int64_t nextLine_ = 1;
    std::int64_t column_ = 1;

    Kind kind_ = Kind::Empty;
    std::int64_t cellRepeat_ = 1;
    std::string value_; // the value attribute of a number, date, time or boolean
    std::string text_;
    bool hasStringValue_ = false;
    int paragraphs_ = 0;
    int paragraphDepth_ = 0;
    int annotationDepth_ = 0;
};

} // namespace workbook
