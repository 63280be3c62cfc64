#include "workbook/zip_writer.h"
#include "workbook_fuzz.h"

#include <cstddef>
#include <cstdint>

// A zip file as it stands; any other input is a worksheet's XML and, after a line "--", the
// shared strings' XML, packed into an .xlsx around them, so that the fuzzer reaches the XML.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("PK")) {
        FuzzFile file(bytes);
        readWorkbook(file.path());
        return 0;
    }
    const size_t split = bytes.find("\n--\n");
    const std::string sheet(bytes.substr(0, split));
    const std::string strings(split == std::string_view::npos ? "" : bytes.substr(split + 4));
    FuzzFile file("");
    test::writeZip(file.path(), test::xlsxParts(sheet, strings));
    readWorkbook(file.path());
    return 0;
}
