#include "platform/workbook/workbook_error.h"

namespace workbook {

std::string fileLabel(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

platform::Error invalidWorkbook(std::string_view where, std::string_view detail) {
    // The class of the errors the spreadsheet application's automation raised.
    return platform::Error("EOleException",
                           "Planilha inválida: " + std::string(where) + ": " + std::string(detail));
}

} // namespace workbook
