/*
 * Packs named byte strings into a zip file and supplies the parts of a minimal one-sheet .xlsx.
 * The path runs from worksheetXml, which wraps the cells, through xlsxParts, which adds the
 * linking parts, to writeZip, which puts them on disk. Failures in writing are thrown as
 * std::runtime_error.
 */
#include "workbook/zip_writer.h"

#include <stdexcept>
#include <zip.h>

namespace test {

void writeZip(const std::string& path, const ZipEntries& entries) {
    int error = 0;
    // ZIP_TRUNCATE drops what an existing file held, so a test can write the same path again and
    // again.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        throw std::runtime_error("zip_open failed for " + path);
    for (const auto& [name, bytes] : entries) {
        // libzip reads the buffers at zip_close, so they must live until then: `entries` does.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        // The source is checked first because a null one can't be added. ZIP_FL_OVERWRITE makes a
        // repeated name replace the earlier entry instead of failing.
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE) < 0)
            throw std::runtime_error("zip_file_add failed for " + name);
    }
    // libzip writes the archive only here, so a problem with the disk or folder may not show
    // before this call.
    if (zip_close(zip) != 0)
        throw std::runtime_error("zip_close failed for " + path);
}

// The cells go in as they are, neither escaped nor checked, which lets tests pass malformed XML on
// to the reader.
std::string worksheetXml(const std::string& cells) {
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
           R"(<sheetData>)" +
           cells + R"(</sheetData></worksheet>)";
}

ZipEntries xlsxParts(const std::string& sheetXml, const std::string& sharedStringsXml,
                     const std::string& stylesXml) {
    const std::string rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The parts form a chain: _rels/.rels points to the workbook, whose rId1 leads through its own
    // rels to sheet1.xml. Targets in the latter are relative to xl/.
    ZipEntries parts{
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
        {"_rels/.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type=")" +
             rels + R"(/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r=")" +
             rels +
             R"("><sheets><sheet name="Plan1" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type=")" +
             rels + R"(/worksheet" Target="worksheets/sheet1.xml"/>)" +
             (sharedStringsXml.empty() ? ""
                                       : R"(<Relationship Id="rId2" Type=")" + rels +
                                             R"(/sharedStrings" Target="sharedStrings.xml"/>)") +
             (stylesXml.empty() ? ""
                                : R"(<Relationship Id="rId3" Type=")" + rels +
                                      R"(/styles" Target="styles.xml"/>)") +
             "</Relationships>"},
        {"xl/worksheets/sheet1.xml", sheetXml}};
    // These two conditions must match those in the workbook's rels above; otherwise a relationship
    // would point to an absent part, or a part would have no relationship.
    if (!sharedStringsXml.empty())
        parts.emplace_back("xl/sharedStrings.xml", sharedStringsXml);
    if (!stylesXml.empty())
        parts.emplace_back("xl/styles.xml", stylesXml);
    return parts;
}

} // namespace test
