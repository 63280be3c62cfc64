#pragma once

#include "platform/os/regular_file.h"
#include "platform/workbook/workbook.h"

#include <memory>
#include <string>

namespace workbook {

/// An Excel 5.0 to 2003 workbook in the opened `file`: BIFF5 or BIFF8 records in the "Book" or
/// "Workbook" stream of an OLE2 compound file, read in this process by bounds-checked code of our
/// own. The globals (sheets, shared strings, cell formats) are read when it opens; each sheet is
/// streamed line by line from the file (see XlsRows). Throws platform::Error for a file larger
/// than kMaxXlsBytes, a malformed container or stream, a workbook protected by a password, an
/// Excel version before 5.0; a sheet's cells throw for malformed records on the way.
std::unique_ptr<Workbook> openXls(os::RegularFile file, const std::string& label);

} // namespace workbook
