/*
 * Reads a separated text file as sheet rows, one record at a time through a fixed buffer. The
 * constructor passes over the file to test its encoding, then again to settle its decimal mark,
 * and rewinds it for the caller. After that, next takes records from readRecord, which pulls bytes
 * through get and peek, and valueOf turns each field into a number or text. restart finds the
 * separator again but keeps the encoding and the mark.
 */
#include "platform/workbook/csv_rows.h"

#include "platform/os/cp1252.h"
#include "platform/workbook/columns.h"
#include "platform/workbook/limits.h"
#include "platform/workbook/workbook_error.h"

namespace workbook {

namespace {

constexpr size_t kChunk = 65536;
const std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

// Leaves the file wherever reading stopped, so the caller has to rewind it.
bool isUtf8File(std::FILE* file) {
    std::string pending;
    std::vector<char> chunk(kChunk);
    while (const size_t n = std::fread(chunk.data(), 1, chunk.size(), file)) {
        pending.append(chunk.data(), n);
        // Cut before the last character's first byte, which may still miss its others.
        size_t cut = pending.size();
        // Continuation bytes have the form 10xxxxxx, so this steps back to the byte that starts
        // the last character. A chunk ending in E2 82 is cut before E2, and both bytes wait in
        // pending for the next chunk.
        for (size_t back = 0; back < 4 && cut > 0; ++back)
            if ((static_cast<unsigned char>(pending[--cut]) & 0xC0) != 0x80)
                break;
        if (!os::isValidUtf8(std::string_view(pending).substr(0, cut)))
            return false;
        pending.erase(0, cut);
    }
    // What was held back is tested last; a character cut short by the end of the file makes the
    // answer false.
    return os::isValidUtf8(pending);
}

// A doubled quote flips the state twice and so changes nothing. In "a;b,c;d" two semicolons beat
// one comma; a line with no separator at all gives ';'.
char separatorOf(std::string_view firstLine) {
    size_t tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (char c : firstLine) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == '\t')
            ++tabs;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == ',')
            ++commas;
    }
    if (tabs >= semicolons && tabs >= commas && tabs > 0)
        return '\t';
    return commas > semicolons ? ',' : ';';
}

CsvRows::CsvRows(const std::string& path, std::string where)
    : file_(std::fopen(path.c_str(), "rb")), where_(std::move(where)), buffer_(kChunk) {
    if (!file_)
        throw invalidWorkbook(where_, "arquivo não encontrado ou ilegível");
    // The order matters: restart must set the separator before decimalMarkOfFile can split fields,
    // and the second restart returns to the first record.
    utf8_ = isUtf8File(file_.get());
    restart();
    decimalMark_ = decimalMarkOfFile();
    restart();
}

DecimalMark CsvRows::decimalMarkOfFile() {
    DecimalMarkEvidence evidence;
    while (readRecord(fields_))
        for (size_t i = 0; i < fields_.size(); ++i)
            if (!fields_[i].empty())
                evidence.see(fields_[i], static_cast<int>(i) + 1, line_);
    return evidence.decide(where_);
}

// Equal positions make peek load the first chunk, which then serves to find the byte-order mark
// and the separator. A first line longer than the buffer is judged by the part loaded.
void CsvRows::restart() {
    std::rewind(file_.get());
    position_ = filled_ = 0;
    line_ = 0;
    peek();
    if (std::string_view(buffer_.data(), filled_).starts_with(kByteOrderMark))
        position_ = kByteOrderMark.size();
    separator_ = separatorOf(std::string_view(buffer_.data(), filled_).substr(position_));
}

int CsvRows::peek() {
    if (position_ == filled_) {
        filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
        position_ = 0;
        if (filled_ == 0)
            return -1;
    }
    // The cast keeps bytes from 0x80 up from turning negative and passing for the end of the file.
    return static_cast<unsigned char>(buffer_[position_]);
}

int CsvRows::get() {
    const int c = peek();
    if (c >= 0)
        ++position_;
    return c;
}

bool CsvRows::readRecord(std::vector<std::string>& fields) {
    fields.clear();
    // Checked before a record starts, so a line break at the very end of the file adds no empty
    // record.
    if (peek() < 0)
        return false;
    // Counts records, not line breaks: a quoted field that spans two lines still belongs to one
    // sheet line.
    if (++line_ > kMaxLines)
        throw invalidWorkbook(where_, "linha além de " + std::to_string(kMaxLines));
    std::string field;
    bool inQuotes = false, wasQuoted = false;
    const auto endField = [&] {
        // Empty fields past the last column are dropped; a field with something is an error.
        if (fields.size() >= kMaxColumns && !field.empty())
            throw invalidWorkbook(where_ + ", linha " + std::to_string(line_),
                                  "coluna além de " + columnLetters(kMaxColumns));
        if (fields.size() < kMaxColumns)
            fields.push_back(std::move(field));
        field.clear();
        wasQuoted = false;
    };
    for (int c = get();; c = get()) {
        // The end of the file closes the record, even one whose quotes are still open.
        if (c < 0) {
            endField();
            return true;
        }
        if (inQuotes) {
            if (c == '"' && peek() == '"')
                field += static_cast<char>(get());
            else if (c == '"')
                inQuotes = false;
            else
                field += static_cast<char>(c);
        } else if (c == '"' && field.empty() && !wasQuoted) {
            // Only a quote at the start of a field opens quoting; in 5" it is an ordinary
            // character.
            inQuotes = wasQuoted = true;
        } else if (c == separator_) {
            endField();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && peek() == '\n')
                get();
            endField();
            return true;
        } else {
            field += static_cast<char>(c);
        }
        // Tested after each byte added, so an unclosed quote cannot gather the rest of a large
        // file in memory.
        if (field.size() > kMaxTextBytes)
            throw invalidWorkbook(where_ + ", linha " + std::to_string(line_),
                                  "campo longo demais");
    }
}

Cell CsvRows::valueOf(std::string& field) const {
    if (field.empty())
        return {};
    // Quoted or not, as the spreadsheet application converts them.
    if (const auto number = parseSeparatedNumber(field, decimalMark_))
        return Cell::ofNumber(*number);
    // May move the text out of field, which the caller must not read afterwards.
    return Cell::ofText(utf8_ ? std::move(field) : os::cp1252ToUtf8(field));
}

bool CsvRows::next(RowBlock& row) {
    // Records without any value are skipped, but line_ has counted them, so later rows keep their
    // sheet line.
    while (readRecord(fields_)) {
        row = RowBlock{line_, 1, {}};
        for (size_t i = 0; i < fields_.size(); ++i) {
            Cell value = valueOf(fields_[i]);
            if (!value.isEmpty())
                row.append(static_cast<int>(i) + 1, 1, std::move(value));
        }
        if (!row.cells.empty())
            return true;
    }
    return false;
}

} // namespace workbook
