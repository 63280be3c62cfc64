#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

/// An OLE2 compound file of 512-byte sectors holding `streams` (name, bytes) under its root,
/// those under 4 096 bytes in the mini stream. Its layout is fixed: the first stream's sectors
/// come first (from sector 0), then the other large streams, the mini stream, the mini
/// allocation table, the directory (the root, then the streams in order) and the allocation
/// table.
std::string compoundFile(const std::vector<std::pair<std::string, std::string>>& streams);

/// One BIFF record.
std::string biffRecord(std::uint16_t id, std::string_view data = {});

/// Little-endian fields for records: `le(std::uint16_t{7})`.
template <class T> std::string le(T value) {
    std::string bytes;
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes += static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

struct BiffSheet {
    std::string records;   // between the sheet's BOF and EOF
    std::uint8_t type = 0; // of its BOUNDSHEET: 0 worksheet, 2 chart
};

/// A BIFF8 (or BIFF5) workbook stream: BOF, `globals`, a BOUNDSHEET per sheet, EOF, then each
/// sheet's BOF, records and EOF.
std::string biffStream(const std::string& globals, const std::vector<BiffSheet>& sheets,
                       bool biff8 = true);

/// A cell's first fields: line and column from 0, the XF index.
std::string cellFields(int row, int column, std::uint16_t xf = 15);

} // namespace test
