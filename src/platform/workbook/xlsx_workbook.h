#pragma once

#include "platform/workbook/workbook.h"

#include <memory>

namespace workbook {

class ZipArchive;

/// An .xlsx or .xlsm package: its worksheets are found through the package and workbook
/// relations, its shared strings read once, each sheet streamed. Throws platform::Error when
/// the package holds no spreadsheet workbook.
std::unique_ptr<Workbook> openXlsx(std::shared_ptr<const ZipArchive> zip);

} // namespace workbook
