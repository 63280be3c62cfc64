#pragma once

#include "platform/workbook/workbook.h"

#include <memory>
#include <string>

namespace workbook {

class ZipArchive;

/// An OpenDocument spreadsheet package: its sheets are the tables of content.xml, each
/// streamed from the start of that part.
std::unique_ptr<Workbook> openOds(std::shared_ptr<const ZipArchive> zip);

/// A flat OpenDocument spreadsheet (.fods, one XML file): its sheets are its tables, each
/// streamed from the start of the file.
std::unique_ptr<Workbook> openFlatOds(const std::string& path, const std::string& label);

/// True when the file at `path` is XML whose root element is an office:document of the
/// spreadsheet's mimetype; false for any other XML and for a file that is no XML at all.
bool isFlatOds(const std::string& path, const std::string& label);

} // namespace workbook
