#pragma once

#include "platform/workbook/biff_records.h"
#include "platform/workbook/xls_text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace workbook {

/// What the workbook globals (the records from the stream's first BOF to its EOF) say about
/// the sheets: where each worksheet starts, the shared strings, which cell formats show dates,
/// the date system and how texts are written.
struct XlsGlobals {
    bool biff8 = true;
    std::vector<std::uint64_t> worksheets; // stream offsets of their BOF, in the book's order
    std::vector<std::string> sharedStrings;
    std::vector<bool> dateFormats; // by XF index: the cell format shows a date or a time
    bool date1904 = false;         // serial numbers count from 1/1/1904
    XlsTextFormat textFormat{true};
};

/// Reads the globals from the start of `records`. Throws platform::Error for a stream that is
/// not BIFF5 or BIFF8, a workbook protected by a password, a code page that cannot be
/// converted, and records that are malformed or past the bounds.
XlsGlobals readXlsGlobals(BiffRecords& records);

} // namespace workbook
