/*
 * Holds both ends of the pipe protocol for .xls data. RecordWriter gathers records in a fixed
 * buffer and writes it out when full, so its user must flush at the end. XlsReply checks the whole
 * byte string once in its constructor, noting the offset of each cell record, and cell() then
 * finds a record by binary search and decodes it from the kept bytes. That lookup does no bounds
 * checks on the record: it relies on the constructor having refused anything truncated or out of
 * order.
 */
#include "platform/workbook/xls_reply.h"

#include "platform/os/cp1252.h"
#include "platform/workbook/limits.h"
#include "platform/workbook/value_text.h"
#include "platform/workbook/workbook_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace workbook {

using namespace xls_record;

// Copies in pieces, so a text larger than the buffer goes through it in several flushes.
bool RecordWriter::put(const void* bytes, std::size_t size) {
    const char* from = static_cast<const char*>(bytes);
    while (size > 0 && !failed_) {
        if (used_ == sizeof buffer_ && !flush())
            break;
        const std::size_t n = std::min(size, sizeof buffer_ - used_);
        std::memcpy(buffer_ + used_, from, n);
        used_ += n;
        from += n;
        size -= n;
    }
    return !failed_;
}

// A pipe may take only part of the bytes, and a signal may interrupt the call; both go round
// again. After any other error `failed_` stays set and later calls write nothing.
bool RecordWriter::flush() {
    std::size_t done = 0;
    while (done < used_ && !failed_) {
        const ssize_t n = ::write(fd_, buffer_ + done, used_ - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            failed_ = true;
    }
    used_ = 0;
    return !failed_;
}

namespace {

static_assert(kXlsReplyBytes < (1ull << 32), "cell offsets are 32-bit");

// Summed by hand, as the fields are written one after another with no padding.
constexpr std::size_t kKeyBytes = 4 + 2; // row, column

// Reads the fixed fields of the reply with bounds checks; a short read is a malformed reply.
class Fields {
public:
    Fields(std::string_view bytes, std::string_view where) : bytes_(bytes), where_(where) {}

    bool atEnd() const { return at_ == bytes_.size(); }
    std::size_t at() const { return at_; }
    template <class T> T take() {
        T value;
        need(sizeof value);
        // Copied rather than cast, because fields follow a one-byte tag and may be unaligned.
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    void skip(std::size_t size) {
        need(size);
        at_ += size;
    }
    [[noreturn]] void malformed(std::string_view what) const {
        throw invalidWorkbook(where_, "o leitor de .xls enviou uma resposta malformada (" +
                                          std::string(what) + " na posição " + std::to_string(at_) +
                                          ")");
    }

private:
    void need(std::size_t size) const {
        // Written as a subtraction, which cannot wrap because `at_` never passes the end.
        if (bytes_.size() - at_ < size)
            malformed("resposta cortada");
    }

    std::string_view bytes_;
    std::string_view where_;
    std::size_t at_ = 0;
};

[[noreturn]] void refused(Fields& fields, std::string_view where) {
    const auto failure = static_cast<Failure>(fields.take<std::uint8_t>());
    const auto status = fields.take<std::int32_t>();
    if (!fields.atEnd())
        fields.malformed("dados após a recusa");
    switch (failure) {
    case Failure::Open:
        throw invalidWorkbook(where, "arquivo .xls danificado ou não suportado (FreeXL " +
                                         std::to_string(status) + ")");
    case Failure::Password:
        throw invalidWorkbook(where, "arquivo .xls protegido por senha");
    case Failure::SheetCount:
        throw invalidWorkbook(where, "arquivo .xls sem abas legíveis");
    case Failure::Sheet:
        throw invalidWorkbook(where, "aba ilegível");
    case Failure::Cell:
        throw invalidWorkbook(where, "célula ilegível");
    }
    // Reached when the code is none of the enumerators, such as 0 or 6.
    fields.malformed("recusa desconhecida");
}

// Joins row and column into one number that sorts by row first: row 2, column 3 gives 2 * 65536 +
// 3 = 131075. The record's first seven bytes must exist.
std::uint64_t keyAt(const std::string& bytes, std::uint32_t record) {
    std::uint32_t row;
    std::uint16_t column;
    std::memcpy(&row, bytes.data() + record + 1, sizeof row);
    std::memcpy(&column, bytes.data() + record + 1 + sizeof row, sizeof column);
    return (std::uint64_t{row} << 16) | column;
}

Cell textCell(std::string_view text) {
    return Cell::ofText(os::isValidUtf8(text) ? std::string(text) : os::cp1252ToUtf8(text));
}

} // namespace

XlsReply::XlsReply(std::string bytes, std::string_view where) : bytes_(std::move(bytes)) {
    // Looks at the member, since the parameter has been moved from.
    Fields fields(bytes_, where);
    const char first = fields.take<char>();
    if (first == kFailure)
        refused(fields, where);
    if (first != kInfo)
        fields.malformed("início desconhecido");
    sheets_ = fields.take<std::uint32_t>();
    bool ended = false;
    while (!fields.atEnd()) {
        if (ended)
            fields.malformed("dados após o fim");
        const auto record = static_cast<std::uint32_t>(fields.at());
        const char tag = fields.take<char>();
        // FreeXL may refuse a cell after others were sent; those are dropped with the exception.
        if (tag == kFailure)
            refused(fields, where);
        if (tag == kEnd) {
            if (fields.take<std::uint32_t>() != cells_.size())
                fields.malformed("contagem de células errada");
            ended = true;
            continue;
        }
        if (tag != kNumber && tag != kText && tag != kDate)
            fields.malformed("registro desconhecido");
        const auto row = fields.take<std::uint32_t>();
        const auto column = fields.take<std::uint16_t>();
        if (row >= static_cast<std::uint32_t>(kMaxLines) || column >= kMaxColumns)
            fields.malformed("célula fora dos limites");
        // The binary search in cell() needs ascending keys; equal ones are refused too, so a cell
        // cannot come twice.
        if (!cells_.empty() && keyAt(bytes_, cells_.back()) >= keyAt(bytes_, record))
            fields.malformed("célula fora de ordem");
        if (tag == kNumber) {
            fields.take<double>();
        } else {
            const auto size = fields.take<std::uint32_t>();
            if (size > kMaxTextBytes)
                throw invalidWorkbook(where,
                                      "texto longo demais na linha " + std::to_string(row + 1));
            fields.skip(size);
        }
        // Kept only once its payload is known to lie within the reply, so cell() may read it
        // unchecked.
        cells_.push_back(record);
    }
    if (!ended)
        fields.malformed("resposta sem fim");
}

Cell XlsReply::cell(int line, int column) const {
    if (line < 1 || column < 1)
        return {};
    const std::uint64_t key =
        (static_cast<std::uint64_t>(line - 1) << 16) | static_cast<std::uint64_t>(column - 1);
    const auto found =
        std::lower_bound(cells_.begin(), cells_.end(), key,
                         [&](std::uint32_t record, auto k) { return keyAt(bytes_, record) < k; });
    if (found == cells_.end() || keyAt(bytes_, *found) != key)
        return {};
    const char* fields = bytes_.data() + *found + 1 + kKeyBytes;
    if (bytes_[*found] == kNumber) {
        double value;
        std::memcpy(&value, fields, sizeof value);
        return Cell::ofNumber(value);
    }
    std::uint32_t size;
    std::memcpy(&size, fields, sizeof size);
    const std::string_view text(fields + sizeof size, size);
    if (bytes_[*found] == kDate) {
        // "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss", "hh:mm:ss".
        std::string iso(text);
        // parseIsoDateTime reads a time only after a T; with the blank left in, "2024-01-01
        // 12:00:00" would lose its time and give 45292 instead of 45292.5.
        if (iso.size() > 10 && iso[10] == ' ')
            iso[10] = 'T';
        // A date that does not parse falls through and is given as text.
        if (const auto serial = parseIsoDateTime(iso))
            return Cell::ofNumber(*serial);
    }
    return textCell(text);
}

} // namespace workbook
