#include "workbook_fuzz.h"

#include <cstddef>
#include <cstdint>

// Any bytes after the OLE2 signature, read as an .xls: FreeXL in the reader's child process,
// its reply checked by the reader. A fault of FreeXL ends the child only, and is a message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (!bytes.starts_with(signature))
        bytes.insert(0, signature);
    FuzzFile file(bytes);
    readWorkbook(file.path());
    return 0;
}
