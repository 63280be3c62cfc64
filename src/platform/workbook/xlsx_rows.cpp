/*
 * Turns the parser's events for one worksheet part into row blocks. Flags record how deep the
 * parser is, from sheetData to row to cell, and decide what an element name means there. Starting
 * a row or cell fixes its position and type, character events gather its text in text_, and the
 * end of the cell converts that text by the type and appends it to row_. The end of the row queues
 * the block, and the end of sheetData finishes the parse. A restart opens the part again and
 * clears this state.
 */
#include "platform/workbook/xlsx_rows.h"

#include "platform/workbook/columns.h"
#include "platform/workbook/limits.h"
#include "platform/workbook/value_text.h"

namespace workbook {

namespace {

XlsxRows::Type typeOf(std::string_view type) {
    using enum XlsxRows::Type;
    if (type == "n")
        return Number;
    if (type == "s")
        return Shared;
    // Inline strings, formulas' strings, errors.
    if (type == "inlineStr" || type == "str" || type == "e")
        return Text;
    if (type == "b")
        return Boolean;
    if (type == "d")
        return Date;
    return Unknown;
}

} // namespace

XlsxRows::XlsxRows(std::shared_ptr<const ZipArchive> zip, std::string part,
                   std::shared_ptr<const SharedStrings> strings,
                   std::shared_ptr<const DateStyles> dateStyles, std::string where)
    : zip_(std::move(zip)), part_(std::move(part)), strings_(std::move(strings)),
      dateStyles_(std::move(dateStyles)), where_(std::move(where)) {
    restart();
}

// Also serves the constructor, so first reading and rereading begin alike. lastLine_ must return
// to 0, or the first row read again would be refused as out of order.
void XlsxRows::restart() {
    startParsing(zip_->open(part_), where_, XmlParser::Names::AsWritten);
    inSheetData_ = inRow_ = inCell_ = inInline_ = collecting_ = false;
    phoneticDepth_ = 0;
    lastLine_ = 0;
}

void XlsxRows::startElement(std::string_view name, const char** attributes) {
    const std::string_view local = localName(name);
    // Tested from the innermost level outward: inCell_ is set only inside a row, and inRow_ only
    // inside sheetData, so the first flag that holds names the current level.
    if (inCell_) {
        if (local == "v" && !inInline_) {
            collecting_ = true;
            hasValue_ = true;
        } else if (local == "is") {
            // An inline string counts as a value even when it holds no characters, so it gives an
            // empty text rather than no cell.
            inInline_ = true;
            hasValue_ = true;
        } else if (local == "rPh") {
            ++phoneticDepth_;
        } else if (local == "t" && inInline_ && phoneticDepth_ == 0) {
            collecting_ = true;
            // Each rich-text run is appended to the same text_. With "ab" already read, the next
            // run starts at 2, and its escapes are decoded from there on, leaving the earlier runs
            // as they are.
            runStart_ = text_.size();
        }
    } else if (inRow_) {
        if (local == "c")
            startCell(attributes);
    } else if (inSheetData_) {
        if (local == "row")
            startRow(attributes);
    } else if (local == "sheetData") {
        inSheetData_ = true;
    }
}

void XlsxRows::startRow(const char** attributes) {
    int line = lastLine_ + 1;
    if (const char* r = attributeValue(attributes, "", "r")) {
        const auto number = parseWhole(r, kMaxLines);
        if (!number || *number < 1)
            return fail("linha \"" + std::string(r).substr(0, 20) + "\" inválida");
        line = static_cast<int>(*number);
    }
    if (line > kMaxLines)
        return fail("linha além de " + std::to_string(kMaxLines));
    if (line <= lastLine_)
        return fail("linha " + std::to_string(line) + " fora de ordem");
    lastLine_ = line;
    row_ = RowBlock{line, 1, {}};
    column_ = 0;
    inRow_ = true;
}

void XlsxRows::startCell(const char** attributes) {
    int column = column_ + 1;
    if (const char* r = attributeValue(attributes, "", "r")) {
        std::string_view reference = r;
        // Only the letters of the reference are used: "BC12" gives "BC", column 55. The digits are
        // not compared with the row, whose number comes from startRow.
        size_t letters = 0;
        while (letters < reference.size() &&
               ((reference[letters] >= 'A' && reference[letters] <= 'Z') ||
                (reference[letters] >= 'a' && reference[letters] <= 'z')))
            ++letters;
        column = columnNumber(reference.substr(0, letters));
        if (column == 0)
            return fail("referência de célula \"" + std::string(reference.substr(0, 20)) +
                        "\" inválida");
    }
    if (column > kMaxColumns)
        return fail("coluna além de " + columnLetters(kMaxColumns));
    column_ = column;
    const char* type = attributeValue(attributes, "", "t");
    type_ = typeOf(type ? type : "n");
    // A missing "t" reads as "n", so an unknown type implies that the attribute was there and
    // `type` is not null.
    if (type_ == Type::Unknown)
        return fail("tipo \"" + std::string(type).substr(0, 20) + "\" desconhecido na célula " +
                    cellName());
    // A style that does not exist shows the number as it is.
    const char* style = attributeValue(attributes, "", "s");
    // The highest index accepted is size - 1: with 3 styles, s="2" is looked up and s="3" leaves
    // the number plain.
    const auto index =
        style ? parseWhole(style, static_cast<long long>(dateStyles_->size()) - 1) : std::nullopt;
    dateStyle_ = index && (*dateStyles_)[static_cast<size_t>(*index)];
    text_.clear();
    hasValue_ = inInline_ = collecting_ = false;
    phoneticDepth_ = 0;
    inCell_ = true;
}

void XlsxRows::characters(std::string_view text) {
    if (!collecting_)
        return;
    // One text may arrive in several pieces, so the bound is checked on the sum before each
    // append.
    if (text_.size() + text.size() > kMaxTextBytes)
        return fail("texto longo demais na célula " + cellName());
    text_.append(text);
}

void XlsxRows::endElement(std::string_view name) {
    const std::string_view local = localName(name);
    if (inCell_) {
        if (local == "t" && collecting_)
            decodeXlsxEscapes(text_, runStart_);
        if (local == "v" || local == "t")
            collecting_ = false;
        else if (local == "rPh")
            --phoneticDepth_;
        else if (local == "is")
            inInline_ = false;
        else if (local == "c")
            endCell();
    } else if (inRow_) {
        if (local == "row") {
            inRow_ = false;
            // A row without stored cells is not queued, though its number still counts for the
            // order and numbering of later rows. Moving row_ out is fine because startRow assigns
            // a new block.
            if (!row_.cells.empty())
                queue(std::move(row_));
        }
    } else if (inSheetData_ && local == "sheetData") {
        // Nothing after the cells matters.
        finish();
    }
}

std::string XlsxRows::cellName() const {
    return columnLetters(column_) + std::to_string(lastLine_);
}

void XlsxRows::endCell() {
    inCell_ = false;
    // A cell with neither <v> nor <is>, such as one that only carries a style, adds nothing to the
    // row.
    if (!hasValue_)
        return;
    Cell value;
    const std::string* shared = nullptr;
    switch (type_) {
    case Type::Shared: {
        const auto index = parseWhole(text_, static_cast<long long>(strings_->size()) - 1);
        if (!index)
            return fail("texto compartilhado \"" + text_.substr(0, 20) +
                        "\" inexistente na célula " + cellName());
        // Points into the table that strings_ keeps alive, so the text is not copied here; `value`
        // stays empty for this type.
        shared = &(*strings_)[static_cast<size_t>(*index)];
        break;
    }
    case Type::Text:
        value = Cell::ofText(std::move(text_));
        break;
    case Type::Boolean:
        value = Cell::ofNumber(text_ == "1" || text_ == "true" ? 1 : 0);
        break;
    case Type::Date: {
        const auto serial = parseIsoDateTime(text_);
        if (!serial)
            return fail("data \"" + text_.substr(0, 30) + "\" inválida na célula " + cellName());
        value = Cell::ofDate(*serial);
        break;
    }
    case Type::Number:
    case Type::Unknown: {
        // An empty <v> in a number cell is treated as a blank, not as 0 or an error.
        if (text_.empty())
            return;
        const auto number = parseXmlNumber(text_);
        if (!number)
            return fail("número \"" + text_.substr(0, 30) + "\" inválido na célula " + cellName());
        value = dateStyle_ ? Cell::ofDate(*number) : Cell::ofNumber(*number);
        break;
    }
    }
    if (const std::string error = row_.append(column_, 1, std::move(value), shared); !error.empty())
        fail(error + " na linha " + std::to_string(lastLine_));
    text_.clear();
}

} // namespace workbook
