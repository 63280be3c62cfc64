#include "workbook/zip_writer.h"
#include "workbook_fuzz.h"

#include <cstddef>
#include <cstdint>

// A zip file as it stands; any other input is the content.xml of an .ods package made around
// it, so that the fuzzer reaches the XML.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FuzzFile file(bytes.starts_with("PK") ? bytes : "");
    if (!bytes.starts_with("PK"))
        test::writeZip(file.path(), {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                     {"content.xml", std::string(bytes)}});
    readWorkbook(file.path());
    return 0;
}
