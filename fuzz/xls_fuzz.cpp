#include "workbook/xls_writer.h"
#include "workbook_fuzz.h"

#include <cstddef>
#include <cstdint>

// A compound file (OLE2) as it stands; any other input is a BIFF workbook stream, put into a
// compound file as its "Workbook" so that the fuzzer reaches the records.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("\xD0\xCF\x11\xE0")) {
        FuzzFile file(bytes);
        readWorkbook(file.path());
        return 0;
    }
    FuzzFile file(test::compoundFile({{"Workbook", std::string(bytes)}}));
    readWorkbook(file.path());
    return 0;
}
