#pragma once

#include "platform/workbook/compound_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace workbook {

namespace biff {
inline constexpr std::uint16_t kBof = 0x0809, kEof = 0x000A, kContinue = 0x003C;
} // namespace biff

/// The records of a BIFF stream (a two-byte id, a two-byte size, the data), read forward one
/// at a time through a window of the stream.
class BiffRecords {
public:
    /// `where` names the stream in messages ("precos.xls, aba 2").
    BiffRecords(CompoundStream stream, std::string where);

    /// Makes the record at `position` of the stream the next one.
    void seek(std::uint64_t position);
    /// Reads the next record; false at the end of the stream. Throws platform::Error when the
    /// stream ends inside it.
    bool next();
    /// The id of the record after the current one; nothing at the end of the stream.
    std::optional<std::uint16_t> nextId();

    std::uint16_t id() const { return id_; }
    std::string_view data() const { return data_; }
    const std::string& where() const { return where_; }

private:
    // `count` bytes from `offset`, fewer at the end of the stream.
    std::string_view bytesAt(std::uint64_t offset, std::size_t count);

    CompoundStream stream_;
    std::string where_;
    std::string window_;
    std::uint64_t windowStart_ = 0;
    std::uint64_t next_ = 0;     // where the next record starts
    std::uint64_t position_ = 0; // where the current record starts
    std::uint16_t id_ = 0;
    std::string_view data_;
};

/// The fields of the current record, read in order with bounds; a field that runs past the
/// record's end goes on in the CONTINUE record after it, as long texts and tables do. Throws
/// platform::Error naming the record when its data end before a field.
class RecordReader {
public:
    explicit RecordReader(BiffRecords& records) : records_(records) {}

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    double f64();
    void skip(std::uint64_t count);
    /// `count` bytes as they stand.
    std::string bytes(std::size_t count);
    /// `count` characters of a BIFF8 text as UTF-8, one byte each (Latin-1) or two (UTF-16LE)
    /// as `wide` says: a CONTINUE record inside them starts with a new flag byte saying it again.
    std::string characters(std::size_t count, bool wide);
    /// True when the record, and every CONTINUE after it, is read to its end.
    bool atEnd();
    const std::string& where() const { return records_.where(); }

private:
    // The bytes left in the current record, going on to the CONTINUE after it when none are.
    std::string_view available();

    BiffRecords& records_;
    std::size_t at_ = 0;
};

} // namespace workbook
