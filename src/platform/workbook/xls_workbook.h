#pragma once

#include "platform/workbook/workbook.h"

#include <memory>
#include <string>

namespace workbook {

/// An Excel 97-2003 workbook (BIFF in an OLE2 compound file) read whole by FreeXL, which keeps
/// its cells in memory; an .xls holds at most 65 536 lines of 256 columns. Texts come as
/// UTF-8, dates and times as serial numbers; FreeXL gives error cells as booleans (1), unlike
/// the other readers. Throws platform::Error when FreeXL cannot read
/// it (damaged, protected by a password).
std::unique_ptr<Workbook> openXls(const std::string& path, const std::string& label);

} // namespace workbook
