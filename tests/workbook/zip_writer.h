#pragma once

#include <string>
#include <utility>
#include <vector>

namespace test {

using ZipEntries = std::vector<std::pair<std::string, std::string>>; // name, bytes

/// Writes a zip file with the entries, deflated, in the order given.
void writeZip(const std::string& path, const ZipEntries& entries);

/// The parts of a one-sheet .xlsx package around `sheetXml` (the worksheet's XML) and, when
/// not empty, `sharedStringsXml` and `stylesXml`.
ZipEntries xlsxParts(const std::string& sheetXml, const std::string& sharedStringsXml = {},
                     const std::string& stylesXml = {});

/// `cells` (the XML inside <sheetData>) in a worksheet part.
std::string worksheetXml(const std::string& cells);

} // namespace test
