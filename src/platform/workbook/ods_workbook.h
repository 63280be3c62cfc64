#pragma once

#include "platform/workbook/workbook.h"

#include <memory>

namespace workbook {

class ZipArchive;

/// An OpenDocument spreadsheet package: its sheets are the tables of content.xml, each
/// streamed from the start of that part.
std::unique_ptr<Workbook> openOds(std::shared_ptr<const ZipArchive> zip);

} // namespace workbook
