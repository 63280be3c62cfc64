#pragma once

#include "platform/workbook/workbook.h"

#include <memory>
#include <string>

namespace workbook {

/// A text file of separated values as a workbook of one sheet (see CsvRows).
std::unique_ptr<Workbook> openCsv(const std::string& path, const std::string& label);

/// True when `head`, the first bytes of a file, look like text: no NUL byte and no control
/// character but tab, line feed, form feed and carriage return (and the old end-of-file mark).
bool looksLikeText(std::string_view head);

} // namespace workbook
