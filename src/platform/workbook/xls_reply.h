#pragma once

#include "platform/workbook/cell.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace workbook {

// What the child that reads an .xls sends back: records of a tag byte and fixed fields in this
// machine's byte order (both ends are this program),
//   'I' u32 sheets                          the workbook's worksheet count, always first
//   'N' u32 row, u16 column, f64 value      a number cell (row and column from 0)
//   'T' u32 row, u16 column, u32 n, n bytes a text cell
//   'D' u32 row, u16 column, u32 n, n bytes a date or time as FreeXL writes it
//   'Z' u32 cells                           the end, after the cells of the sheet asked
//   'E' u8 failure, i32 status              FreeXL refused: the last record
// the cells one line after another, each line's from left to right.
namespace xls_record {
inline constexpr char kInfo = 'I', kNumber = 'N', kText = 'T', kDate = 'D', kEnd = 'Z',
                      kFailure = 'E';
enum class Failure : std::uint8_t { Open = 1, Password, SheetCount, Sheet, Cell };
} // namespace xls_record

/// Buffered writes to a pipe for the child: no allocation, no exceptions.
class RecordWriter {
public:
    explicit RecordWriter(int fd) : fd_(fd) {}
    /// Appends the bytes; false once a write has failed (the reader gone).
    bool put(const void* bytes, std::size_t size);
    template <class T> bool put(T value) { return put(&value, sizeof value); }
    /// Writes what is buffered; false when it cannot.
    bool flush();

private:
    int fd_;
    bool failed_ = false;
    std::size_t used_ = 0;
    char buffer_[16384];
};

/// The reply of the child, checked whole: the worksheet count and the cells of the sheet asked.
class XlsReply {
public:
    /// Takes the bytes the child sent. Throws platform::Error naming `where` for FreeXL's
    /// refusal (a damaged file, a password, a sheet it cannot read) and for a reply that is
    /// malformed (truncated, records out of order or past the bounds, a text past
    /// kMaxTextBytes).
    XlsReply(std::string bytes, std::string_view where);

    unsigned sheets() const { return sheets_; }
    /// The cell at `line` and `column` (from 1); empty when the sheet holds nothing there.
    /// Texts that are no UTF-8 are taken as Windows-1252; dates become serial numbers.
    Cell cell(int line, int column) const;

private:
    std::string bytes_;
    std::vector<std::uint32_t> cells_; // where each cell record starts, in sheet order
    unsigned sheets_ = 0;
};

} // namespace workbook
