#pragma once

#include <string>
#include <string_view>

namespace workbook {

/// The number of the column named by `letters` ("A" 1, "Z" 26, "AA" 27, lower case too); 0
/// when `letters` is empty, holds anything but the letters A to Z or is past "XFD".
int columnNumber(std::string_view letters);

/// The letters of column `number` (1 "A", 27 "AA"); empty when `number` is below 1.
std::string columnLetters(int number);

} // namespace workbook
