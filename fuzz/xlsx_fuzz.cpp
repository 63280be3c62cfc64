#include "workbook/zip_writer.h"
#include "workbook_fuzz.h"

#include <cstddef>
#include <cstdint>

// A zip file as it stands; any other input is a worksheet's XML and, each after a line "--",
// the shared strings' XML and the styles' XML, packed into an .xlsx around them, so that the
// fuzzer reaches the XML.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("PK")) {
        FuzzFile file(bytes);
        readWorkbook(file.path());
        return 0;
    }
    std::string parts[3];
    std::string_view rest = bytes;
    for (std::string& part : parts) {
        const size_t split = rest.find("\n--\n");
        part = rest.substr(0, split);
        rest = split == std::string_view::npos ? "" : rest.substr(split + 4);
    }
    FuzzFile file("");
    test::writeZip(file.path(), test::xlsxParts(parts[0], parts[1], parts[2]));
    readWorkbook(file.path());
    return 0;
}
