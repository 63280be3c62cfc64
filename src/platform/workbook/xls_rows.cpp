/*
 * Streams the cells of one .xls worksheet as blocks of one line each. next() calls readRecord()
 * until a cell of a later line turns up, since only that, or the end of the sheet, shows that a
 * line is complete; the early cell stays in found_ for the following call. Cells pass through
 * add(), which enforces line order and the bound on waiting cells. A formula with a text result
 * spans two records, so its position waits in stringResult_ until the text arrives.
 */
#include "platform/workbook/xls_rows.h"

#include "platform/workbook/columns.h"
#include "platform/workbook/workbook_error.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace workbook {

namespace {

namespace id {
constexpr std::uint16_t kNumber = 0x0203, kRk = 0x027E, kMulRk = 0x00BD, kLabelSst = 0x00FD,
                        kLabel = 0x0204, kRString = 0x00D6, kBoolErr = 0x0205, kFormula = 0x0006,
                        kString = 0x0207;
} // namespace id

constexpr std::uint16_t kWorksheetType = 0x0010;
// An .xls line has 256 columns; a cell written again and again must not fill the memory.
constexpr std::size_t kMaxCellsOfALine = 65'536;
// Serial 0 of the 1904 date system is 1/1/1904, serial 1462 of the 1900 one.
constexpr double k1904Offset = 1462;

// An RK number: 30 bits of an integer or of a double's top, the value a hundredth when the
// lowest bit is set.
double rkValue(std::uint32_t rk) {
    // The shift is done on the signed value to keep negative integers negative. For example 49383
    // is 12345 * 4 + 3: both low bits are set, so it is the integer 12345 divided by 100, or
    // 123.45. With bit 1 clear, 0x3FF00000 becomes the upper half of a double and gives 1.0.
    const double value = rk & 2 ? static_cast<double>(static_cast<std::int32_t>(rk) >> 2)
                                : std::bit_cast<double>(static_cast<std::uint64_t>(rk & ~3u) << 32);
    return rk & 1 ? value / 100 : value;
}

// The text shown for an error code, or null for an unknown code, which both callers turn into an
// exception.
const char* errorText(std::uint8_t code) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    case 0x2A:
        return "#N/A";
    default:
        return nullptr;
    }
}

} // namespace

XlsRows::XlsRows(CompoundStream stream, std::shared_ptr<const XlsGlobals> globals,
                 std::uint64_t start, std::string where)
    : records_(std::move(stream), where), globals_(std::move(globals)), start_(start),
      where_(std::move(where)) {
    restart();
}

// Goes back to the sheet's own BOF and clears everything carried between calls of next(). That BOF
// is consumed here, so depth_ 0 means "inside this sheet" and a further BOF opens something
// nested.
void XlsRows::restart() {
    records_.seek(start_);
    if (!records_.next() || records_.id() != biff::kBof)
        throw invalidWorkbook(where_, "a aba não começa por um registro BOF");
    RecordReader bof(records_);
    bof.u16(); // version
    if (bof.u16() != kWorksheetType)
        throw invalidWorkbook(where_, "a aba não é uma planilha de dados");
    found_.clear();
    lastLine_ = depth_ = 0;
    ended_ = false;
    stringResult_.reset();
}

std::string XlsRows::cellName(int line, int column) const {
    return columnLetters(column) + std::to_string(line);
}

// Run before a cell is accepted and at the end of the sheet. A formula still waiting for its text
// must get it before any other cell comes, and a line already handed out cannot receive more
// cells.
void XlsRows::checkNext(int line) const {
    if (stringResult_)
        throw invalidWorkbook(where_, "fórmula sem o texto do seu resultado na célula " +
                                          cellName(stringResult_->first, stringResult_->second));
    if (line <= lastLine_)
        throw invalidWorkbook(where_, "linha " + std::to_string(line) + " fora de ordem");
}

void XlsRows::add(int line, int column, Cell value, const std::string* sharedText) {
    checkNext(line);
    // Counts all cells waiting in found_, repeated ones included, so rewriting one cell endlessly
    // hits the bound as well.
    if (found_.size() == kMaxCellsOfALine)
        throw invalidWorkbook(where_, "células demais na linha " + std::to_string(line));
    found_.push_back({line, column, std::move(value), sharedText});
}

Cell XlsRows::number(double value, std::uint16_t format, int line, int column) const {
    // The bits of a double in the file can spell an infinity or a NaN, which no cell may hold.
    if (!std::isfinite(value))
        throw invalidWorkbook(where_, "número inválido na célula " + cellName(line, column));
    // A format index past the table is read as a plain number. With the 1904 system a date stored
    // as 0 becomes 1462, so callers see one date system only.
    if (format < globals_->dateFormats.size() && globals_->dateFormats[format])
        return Cell::ofDate(globals_->date1904 ? value + k1904Offset : value);
    return Cell::ofNumber(value);
}

void XlsRows::readFormula(RecordReader& reader, int line, int column, std::uint16_t format) {
    const std::string result = reader.bytes(8);
    const auto byte = [&](int at) { return static_cast<std::uint8_t>(result[at]); };
    // The eight bytes are a little-endian double unless the top two are both FF. As a double that
    // pattern would be a NaN, so no real number is lost by using it as a marker; byte 0 then tells
    // the kind of result.
    if (byte(6) != 0xFF || byte(7) != 0xFF) {
        std::uint64_t bits = 0;
        // Goes from the highest byte down, so 00 00 00 00 00 00 F0 3F builds 0x3FF0000000000000,
        // which is 1.0, whatever the machine's byte order.
        for (int at = 7; at >= 0; --at)
            bits = bits << 8 | byte(at);
        return add(line, column, number(std::bit_cast<double>(bits), format, line, column));
    }
    switch (byte(0)) {
    case 0: // a text, in the STRING record that follows
        // Checked now because the position is only remembered here; this also refuses a second
        // text formula while the first still waits.
        checkNext(line);
        stringResult_.emplace(line, column);
        return;
    case 1:
        return add(line, column, Cell::ofNumber(byte(2) ? 1 : 0));
    case 2:
        if (const char* text = errorText(byte(2)))
            return add(line, column, Cell::ofText(text));
        break;
    case 3:
        return add(line, column, Cell::ofText(""));
    }
    throw invalidWorkbook(where_,
                          "resultado de fórmula desconhecido na célula " + cellName(line, column));
}

// Handles one record, which may add no cell, one or several; false only at the EOF that closes the
// sheet itself.
bool XlsRows::readRecord() {
    if (!records_.next())
        throw invalidWorkbook(where_, "a aba termina sem registro EOF");
    const std::uint16_t kind = records_.id();
    if (kind == biff::kBof || kind == biff::kEof) {
        // An embedded substream, such as a chart, has its own BOF and EOF: depth_ goes to 1 and
        // back to 0, and its records are skipped in between. The sheet's own EOF takes it to -1.
        depth_ += kind == biff::kBof ? 1 : -1;
        if (depth_ >= 0)
            return true;
        // The line after the last one passes the order check, which leaves only the waiting text
        // to be tested.
        checkNext(lastLine_ + 1); // a formula's text that never came
        return false;
    }
    if (depth_ > 0)
        return true;
    RecordReader reader(records_);
    if (kind == id::kString) {
        if (!stringResult_)
            return true; // the text of a formula the sheet does not show (an array's part)
        const auto [line, column] = *stringResult_;
        // Cleared before add(), whose check would otherwise refuse this very cell; the position
        // was copied out just above.
        stringResult_.reset();
        add(line, column, Cell::ofText(globals_->textFormat.text(reader, 2)));
        return true;
    }
    if (kind != id::kNumber && kind != id::kRk && kind != id::kMulRk && kind != id::kLabelSst &&
        kind != id::kLabel && kind != id::kRString && kind != id::kBoolErr && kind != id::kFormula)
        return true;
    // Lines and columns count from 0 in the file and from 1 here; the sum is an int, so 65535
    // becomes 65536 without wrapping.
    const int line = reader.u16() + 1;
    const int column = reader.u16() + 1;
    if (kind == id::kMulRk) {
        // Format and RK number pairs, then the last column.
        const std::size_t size = records_.data().size();
        // Six bytes go to the line, first column and last column, and six to each pair: 18 bytes
        // hold 2 pairs. The size test keeps the unsigned subtraction from wrapping on a short
        // record.
        const std::size_t pairs = size >= 6 ? (size - 6) / 6 : 0;
        for (std::size_t i = 0; i < pairs; ++i) {
            const std::uint16_t format = reader.u16();
            const int at = column + static_cast<int>(i);
            add(line, at, number(rkValue(reader.u32()), format, line, at));
        }
        return true;
    }
    const std::uint16_t format = reader.u16();
    switch (kind) {
    case id::kNumber:
        add(line, column, number(reader.f64(), format, line, column));
        break;
    case id::kRk:
        add(line, column, number(rkValue(reader.u32()), format, line, column));
        break;
    case id::kLabelSst: {
        const std::uint32_t index = reader.u32();
        if (index >= globals_->sharedStrings.size())
            throw invalidWorkbook(where_, "texto compartilhado " + std::to_string(index) +
                                              " inexistente na célula " + cellName(line, column));
        // Only a pointer to the shared text is stored, so a long text used by many cells is not
        // copied; it points into globals_, which this reader keeps alive.
        add(line, column, {}, &globals_->sharedStrings[index]);
        break;
    }
    case id::kLabel:
    case id::kRString: // the text's rich-text runs after it are left out
        add(line, column, Cell::ofText(globals_->textFormat.text(reader, 2)));
        break;
    case id::kBoolErr: {
        const std::uint8_t value = reader.u8();
        // The second byte tells what the first one is: 0 for a boolean, anything else for an error
        // code.
        if (reader.u8() == 0) {
            add(line, column, Cell::ofNumber(value ? 1 : 0));
        } else if (const char* text = errorText(value)) {
            add(line, column, Cell::ofText(text));
        } else {
            throw invalidWorkbook(where_, "erro desconhecido na célula " + cellName(line, column));
        }
        break;
    }
    case id::kFormula:
        readFormula(reader, line, column, format);
        break;
    }
    return true;
}

bool XlsRows::next(RowBlock& row) {
    // Read until a cell of a later line than the first found, or the end.
    const auto lineDone = [&] {
        return !found_.empty() && found_.back().line != found_.front().line;
    };
    while (!ended_ && !lineDone())
        ended_ = !readRecord();
    // After the end of the sheet the last line is still waiting here and goes out first; the call
    // after that finds nothing and returns false.
    if (found_.empty())
        return false;
    const int line = found_.front().line;
    const auto later = std::ranges::find_if(found_, [&](const Found& f) { return f.line != line; });
    if (later != found_.end() && later->line < line)
        throw invalidWorkbook(where_, "linha " + std::to_string(later->line) + " fora de ordem");
    std::vector<Found> cells(std::make_move_iterator(found_.begin()),
                             std::make_move_iterator(later));
    // What remains are the cells of the later line, the start of the next block.
    found_.erase(found_.begin(), later);
    // A cell written twice keeps its last value.
    std::ranges::stable_sort(cells, {}, &Found::column);
    row = RowBlock{line, 1, {}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i + 1 < cells.size() && cells[i + 1].column == cells[i].column)
            continue;
        // append() wants ascending columns, which the sort provides; its error text is passed on
        // with the sheet's place.
        if (const std::string error =
                row.append(cells[i].column, 1, std::move(cells[i].value), cells[i].sharedText);
            !error.empty())
            throw invalidWorkbook(where_, error);
    }
    // Moved on only once the block is complete, since cells of this same line had to pass
    // checkNext() until now.
    lastLine_ = line;
    return true;
}

} // namespace workbook
