#include "workbook_fuzz.h"

#include <cstddef>
#include <cstdint>

// Any bytes as a file: text is read as .csv, anything else refused with a message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFile file(std::string_view(reinterpret_cast<const char*>(data), size));
    readWorkbook(file.path());
    return 0;
}
