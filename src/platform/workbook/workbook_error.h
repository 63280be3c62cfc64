#pragma once

#include "platform/error.h"

#include <string>
#include <string_view>

namespace workbook {

/// How a file is named in messages: its name without the folder.
std::string fileLabel(std::string_view path);

/// The error for a workbook that cannot be read: "Planilha inválida: WHERE: DETAIL", where
/// WHERE names the file and the place in it ("precos.xlsx, aba 1, linha 12").
platform::Error invalidWorkbook(std::string_view where, std::string_view detail);

} // namespace workbook
