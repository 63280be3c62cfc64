#pragma once

#include "platform/workbook/workbook.h"

#include <memory>
#include <string>

namespace workbook {

/// An Excel 97-2003 workbook (BIFF in an OLE2 compound file) read by FreeXL in a child process
/// under the kXls* limits: once to count the worksheets, and once per sheet at its first cell
/// asked, whose cells are then kept in memory (an .xls holds at most 65 536 lines of 256
/// columns). Texts come as UTF-8, dates and times as serial numbers; FreeXL gives error cells
/// as booleans (1), unlike the other readers. Throws platform::Error when FreeXL cannot read
/// it (damaged, protected by a password), and when the child crashes, fails, runs out of its
/// limits or replies malformed data; a sheet's read error is raised again by each later cell.
std::unique_ptr<Workbook> openXls(const std::string& path, const std::string& label);

} // namespace workbook
