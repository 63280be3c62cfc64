/*
 * Walks the records of a compound stream, each a four-byte header (id, then size) followed by its
 * data, and decodes values from them. BiffRecords keeps a sliding window of the stream and hands
 * out views into it, so a view lasts only until the window moves. RecordReader holds an offset
 * into the current record's data and, when that is used up, steps into a following Continue
 * record, so a value may span several records.
 */
#include "platform/workbook/biff_records.h"

#include "platform/ui/utf8.h"
#include "platform/workbook/workbook_error.h"

#include <bit>
#include <cstring>

namespace workbook {

namespace {

constexpr std::size_t kWindowBytes = 64 * 1024;

std::string hexId(std::uint16_t id) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 12; shift >= 0; shift -= 4)
        text += kDigits[(id >> shift) & 0xF];
    return text;
}

// Low byte first: the bytes 3C 00 give 0x003C. The caller makes sure that two bytes are there.
std::uint16_t u16At(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

} // namespace

BiffRecords::BiffRecords(CompoundStream stream, std::string where)
    : stream_(std::move(stream)), where_(std::move(where)) {}

void BiffRecords::seek(std::uint64_t position) {
    next_ = position;
    id_ = 0;
    data_ = {};
}

// Returns fewer than `count` bytes when the stream ends first; callers compare the size to detect
// a cut record. A miss refills the window from `offset` onwards, which overwrites what earlier
// views pointed at.
std::string_view BiffRecords::bytesAt(std::uint64_t offset, std::size_t count) {
    if (offset < windowStart_ || offset + count > windowStart_ + window_.size()) {
        window_.resize(std::max(count, kWindowBytes));
        window_.resize(stream_.read(offset, window_.data(), window_.size()));
        windowStart_ = offset;
    }
    const std::size_t from = static_cast<std::size_t>(offset - windowStart_);
    return std::string_view(window_).substr(from, count);
}

bool BiffRecords::next() {
    if (next_ >= stream_.size())
        return false;
    const std::string_view header = bytesAt(next_, 4);
    if (header.size() < 4)
        throw invalidWorkbook(where_, "registro cortado no fim do fluxo");
    const std::uint16_t id = u16At(header, 0), size = u16At(header, 2);
    // The header's view goes when the window moves.
    data_ = bytesAt(next_ + 4, size);
    if (data_.size() < size)
        throw invalidWorkbook(where_, "registro " + hexId(id) + " cortado no fim do fluxo");
    // The position moves only after the size check. A record at 100 with 20 bytes of data puts
    // next_ at 124.
    id_ = id;
    position_ = next_;
    next_ += 4u + size;
    return true;
}

std::optional<std::uint16_t> BiffRecords::nextId() {
    const std::string_view header = bytesAt(next_, 2);
    const auto id = header.size() < 2 ? std::nullopt : std::optional(u16At(header, 0));
    // Reading ahead may have moved the window: put the current record's data back in it.
    data_ = bytesAt(position_ + 4, data_.size());
    return id;
}

std::string_view RecordReader::available() {
    if (at_ == records_.data().size()) {
        // Taken before next() replaces it, so the error names the record that was cut short.
        const std::uint16_t id = records_.id();
        if (records_.nextId() != biff::kContinue || !records_.next())
            throw invalidWorkbook(records_.where(), "registro " + hexId(id) + " cortado");
        at_ = 0;
    }
    return records_.data().substr(at_);
}

// Not a pure test: it moves onto following Continue records, passing over empty ones, until data
// is left.
bool RecordReader::atEnd() {
    while (at_ == records_.data().size()) {
        if (records_.nextId() != biff::kContinue)
            return true;
        records_.next();
        at_ = 0;
    }
    return false;
}

std::string RecordReader::bytes(std::size_t count) {
    std::string out;
    while (out.size() < count) {
        const std::string_view piece = available().substr(0, count - out.size());
        out += piece;
        at_ += piece.size();
    }
    return out;
}

void RecordReader::skip(std::uint64_t count) {
    while (count > 0) {
        // The minimum is taken in 64 bits, before narrowing, so a large count is not truncated.
        const std::size_t piece =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, available().size()));
        at_ += piece;
        count -= piece;
    }
}

std::uint8_t RecordReader::u8() {
    const char byte = available()[0];
    ++at_;
    return static_cast<std::uint8_t>(byte);
}

std::uint16_t RecordReader::u16() {
    // Read in its own statement because the operands of | have no fixed order of evaluation.
    const std::uint8_t low = u8();
    return static_cast<std::uint16_t>(low | u8() << 8);
}

std::uint32_t RecordReader::u32() {
    const std::uint16_t low = u16();
    return low | static_cast<std::uint32_t>(u16()) << 16;
}

double RecordReader::f64() {
    const std::uint32_t low = u32();
    return std::bit_cast<double>(low | static_cast<std::uint64_t>(u32()) << 32);
}

std::string RecordReader::characters(std::size_t count, bool wide) {
    std::u32string text;
    char16_t pendingHigh = 0; // a high surrogate waiting for its low half
    const auto add = [&](char16_t unit) {
        if (pendingHigh && unit >= 0xDC00 && unit <= 0xDFFF) {
            // For example, D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            text +=
                static_cast<char32_t>(0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
            pendingHigh = 0;
            return;
        }
        if (pendingHigh)
            text += U'\uFFFD';
        pendingHigh = 0;
        if (unit >= 0xD800 && unit <= 0xDBFF)
            pendingHigh = unit;
        else
            text += unit >= 0xDC00 && unit <= 0xDFFF ? U'\uFFFD' : static_cast<char32_t>(unit);
    };
    for (std::size_t done = 0; done < count; ++done) {
        // Text that runs into a Continue record starts there with a new flag byte, whose low bit
        // sets the width of the characters from then on. Checking before each character leaves
        // that byte unread when the text ends exactly with the record.
        if (at_ == records_.data().size()) {
            available();
            wide = (u8() & 1) != 0;
        }
        add(wide ? u16() : u8());
    }
    // A high surrogate at the very end has no partner left to come.
    if (pendingHigh)
        text += U'\uFFFD';
    return ui::encodeUtf8(text);
}

} // namespace workbook
