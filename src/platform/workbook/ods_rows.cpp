/*
 * Turns the XML of one OpenDocument table into row blocks while it is being parsed. restart opens
 * the content anew and parses up to the wanted table; from there the parser's callbacks drive a
 * small state machine: table, row, cell, then paragraphs and comments inside the cell. A cell's
 * attributes and text are gathered between startCell and endCell, which adds the value to row_.
 * The end of the row queues it if it holds any cell.
 */
#include "platform/workbook/ods_rows.h"

#include "platform/workbook/columns.h"
#include "platform/workbook/limits.h"
#include "platform/workbook/value_text.h"
#include "platform/workbook/workbook_error.h"

#include <algorithm>

namespace workbook {

namespace {

const std::string_view kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const std::string_view kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const std::string_view kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
// Elements and attributes are looked up by these namespace names, not by the prefixes a file gives
// them.
const std::string_view kCalcExt =
    "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";

// More repeats than this are hostile; real files repeat at most to the last line.
constexpr long long kMaxRepeat = 1ll << 31;

} // namespace

OdsRows::OdsRows(OdsContent content, std::string label, int number, std::string where)
    : content_(std::move(content)), label_(std::move(label)), number_(number),
      where_(std::move(where)) {
    restart();
}

void OdsRows::restart() {
    startParsing(content_(), where_);
    // Everything the callbacks rely on is reset before parseMore runs. row_ and the cell fields
    // need no reset here, as startRow and startCell set them.
    inTarget_ = inRow_ = inCell_ = false;
    tablesSeen_ = openTables_ = 0;
    nextLine_ = 1;
    // Stops as soon as the wanted table opens. If it never does, tablesSeen_ has counted the
    // tables for the message.
    while (!inTarget_ && parseMore()) {
    }
    if (!inTarget_)
        throw invalidWorkbook(label_, "a aba " + std::to_string(number_) + " não existe (há " +
                                          std::to_string(tablesSeen_) + ")");
}

std::int64_t OdsRows::repeatCount(const char** attributes, std::string_view attribute) {
    const char* repeat = attributeValue(attributes, kTable, attribute);
    if (!repeat)
        return 1;
    const auto count = parseWhole(repeat, kMaxRepeat);
    if (!count || *count < 1) {
        fail("repetição \"" + std::string(repeat).substr(0, 20) + "\" inválida");
        // Gives the caller a count of at least 1 even after a failure.
        return 1;
    }
    return *count;
}

void OdsRows::startElement(std::string_view name, const char** attributes) {
    // Comes first, so that nothing inside a cell, not even a table, is taken for a sheet, row or
    // cell of its own.
    if (inCell_)
        return startInCell(name, attributes);
    if (isName(name, kTable, "table"))
        return startTable();
    // A depth other than 1 means a table nested in the sheet, whose rows are not the sheet's.
    if (!inTarget_ || openTables_ != 1)
        return;
    if (isName(name, kTable, "table-row"))
        startRow(attributes);
    else if (inRow_ && isName(name, kTable, "table-cell"))
        startCell(attributes, false);
    else if (inRow_ && isName(name, kTable, "covered-table-cell"))
        startCell(attributes, true);
}

void OdsRows::startTable() {
    // Only an outermost table raises tablesSeen_, as the second test runs just when no table was
    // open. With number_ 2, the second such table becomes the target.
    if (openTables_++ == 0 && ++tablesSeen_ == number_)
        inTarget_ = true;
}

void OdsRows::startRow(const char** attributes) {
    const std::int64_t repeat = repeatCount(attributes, "number-rows-repeated");
    // The block is cut at the last line: a row at 1,048,570 repeated 1,000 times covers 7 lines,
    // up to 1,048,576, and nextLine_ becomes 1,048,577. A row starting there gets a count of 0 and
    // is refused at its end if it holds a cell.
    row_ = RowBlock{static_cast<int>(nextLine_),
                    static_cast<int>(std::min<std::int64_t>(repeat, kMaxLines + 1 - nextLine_)),
                    {}};
    // Past the last line only empty rows may come; the count stays bounded.
    nextLine_ = std::min<std::int64_t>(nextLine_ + repeat, kMaxLines + 1);
    column_ = 1;
    inRow_ = true;
}

void OdsRows::startCell(const char** attributes, bool covered) {
    cellRepeat_ = repeatCount(attributes, "number-columns-repeated");
    kind_ = Kind::Text;
    value_.clear();
    text_.clear();
    hasStringValue_ = false;
    paragraphs_ = paragraphDepth_ = annotationDepth_ = 0;
    inCell_ = true;
    if (covered) {
        // Hidden under a merged cell: its place only.
        kind_ = Kind::Empty;
        return;
    }
    const char* type = attributeValue(attributes, kOffice, "value-type");
    const char* extType = attributeValue(attributes, kCalcExt, "value-type");
    const std::string_view valueType = type ? type : "";
    const auto take = [&](Kind kind, std::string_view attribute) {
        kind_ = kind;
        const char* value = attributeValue(attributes, kOffice, attribute);
        value_ = value ? value : "";
    };
    // Tested before the value type, so a cell marked as an error keeps its shown text whatever
    // number it also carries.
    if (extType && std::string_view(extType) == "error")
        kind_ = Kind::Text; // "#DIV/0!" and the like, as the paragraph shows them
    else if (valueType == "float" || valueType == "percentage" || valueType == "currency")
        take(Kind::Number, "value");
    else if (valueType == "date")
        take(Kind::Date, "date-value");
    else if (valueType == "time")
        take(Kind::Time, "time-value");
    else if (valueType == "boolean")
        take(Kind::Boolean, "boolean-value");
    else if (const char* string = attributeValue(attributes, kOffice, "string-value")) {
        text_ = std::string(string).substr(0, kMaxTextBytes);
        // Makes appendText ignore the paragraphs, which would otherwise add to this value, and
        // lets endCell keep an empty string as a cell.
        hasStringValue_ = true;
    }
}

void OdsRows::startInCell(std::string_view name, const char** attributes) {
    if (annotationDepth_ > 0 || isName(name, kOffice, "annotation")) {
        // Counts each element opened within a comment, the comment included, so that the matching
        // ends bring the depth back to 0 exactly when it closes.
        ++annotationDepth_;
        return;
    }
    if (isName(name, kText, "p") || isName(name, kText, "h")) {
        // Only outermost paragraphs are counted, and each after the first starts with a line
        // break: "a" and "b" give "a\nb". The depth goes up first because appendText drops text at
        // depth 0.
        if (paragraphDepth_++ == 0 && paragraphs_++ > 0)
            appendText("\n");
    } else if (isName(name, kText, "s")) {
        const char* count = attributeValue(attributes, kText, "c");
        const auto spaces = count ? parseWhole(count, kMaxTextBytes) : 1;
        // A missing count means one space, and so does one that parseWhole cannot read.
        appendText(std::string(static_cast<size_t>(spaces.value_or(1)), ' '));
    } else if (isName(name, kText, "tab")) {
        appendText("\t");
    } else if (isName(name, kText, "line-break")) {
        appendText("\n");
    }
}

void OdsRows::appendText(std::string_view text) {
    // Drops the text of cells that have a typed value, and the white space that lies between
    // paragraphs.
    if (kind_ != Kind::Text || hasStringValue_ || paragraphDepth_ == 0)
        return;
    if (text_.size() + text.size() > kMaxTextBytes)
        return fail("texto longo demais na célula " + columnLetters(static_cast<int>(column_)) +
                    std::to_string(row_.line));
    text_.append(text);
}

void OdsRows::characters(std::string_view text) {
    if (inCell_ && annotationDepth_ == 0)
        appendText(text);
}

void OdsRows::endElement(std::string_view name) {
    if (inCell_) {
        // Ends inside a comment only lower its own depth; a comment's paragraph must not close the
        // cell's.
        if (annotationDepth_ > 0)
            --annotationDepth_;
        else if (isName(name, kText, "p") || isName(name, kText, "h"))
            --paragraphDepth_;
        else if (isName(name, kTable, "table-cell") || isName(name, kTable, "covered-table-cell"))
            endCell();
        return;
    }
    if (isName(name, kTable, "table")) {
        if (--openTables_ == 0 && inTarget_)
            finish(); // the rest of the file holds other sheets
    } else if (inRow_ && openTables_ == 1 && isName(name, kTable, "table-row")) {
        // An empty row is not queued, but startRow has already moved nextLine_ past it, so the
        // rows below keep their numbers.
        inRow_ = false;
        if (!row_.cells.empty()) {
            if (row_.line > kMaxLines)
                return fail("linha além de " + std::to_string(kMaxLines));
            queue(std::move(row_));
        }
    }
}

void OdsRows::endCell() {
    inCell_ = false;
    const std::int64_t column = column_;
    // Moves on before any return below, so empty cells take their place too: after one repeated 3
    // times from column 1, the next cell is at column 4. The cap keeps the sum of many repeats
    // bounded.
    column_ = std::min<std::int64_t>(column_ + cellRepeat_, kMaxColumns + 1);
    const std::string cell =
        columnLetters(static_cast<int>(std::min<std::int64_t>(column, kMaxColumns))) +
        std::to_string(row_.line);
    std::optional<double> number;
    switch (kind_) {
    case Kind::Empty:
        return;
    case Kind::Text:
        // A cell without text gives no value, unless its string-value attribute was present.
        if (text_.empty() && !hasStringValue_)
            return;
        break;
    case Kind::Number:
        number = parseXmlNumber(value_);
        break;
    case Kind::Date:
        number = parseIsoDateTime(value_);
        break;
    case Kind::Time:
        number = parseIsoDuration(value_);
        break;
    case Kind::Boolean:
        number = value_ == "true" ? 1 : 0;
        break;
    }
    // Outside text cells, a missing number means that the attribute could not be read.
    if (kind_ != Kind::Text && !number)
        return fail("valor \"" + value_.substr(0, 30) + "\" inválido na célula " + cell);
    // Placed after the returns for empty cells, so a long empty run past the last column is
    // accepted and only a cell with a value fails.
    if (column > kMaxColumns)
        return fail("coluna além de " + columnLetters(kMaxColumns));
    // A repeated value stays one run: the same number in 5 columns is a single append with count
    // 5.
    const int count = static_cast<int>(std::min<std::int64_t>(cellRepeat_, kMaxColumns));
    Cell value = !number                                      ? Cell::ofText(std::move(text_))
                 : kind_ == Kind::Date || kind_ == Kind::Time ? Cell::ofDate(*number)
                                                              : Cell::ofNumber(*number);
    if (const std::string error = row_.append(static_cast<int>(column), count, std::move(value));
        !error.empty())
        fail(error + " na linha " + std::to_string(row_.line));
}

} // namespace workbook
