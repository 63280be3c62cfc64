#pragma once

#include "platform/os/regular_file.h"

#include <string>

namespace workbook {

/// The workbook file at `path` opened for reading as os::RegularFile does (never waiting on a
/// named pipe or a device), within kMaxWorkbookFileBytes. Throws platform::Error ("Planilha
/// inválida: LABEL: ...") saying why it is refused: missing or unreadable, a folder, no
/// regular file, too large.
os::RegularFile openWorkbookFile(const std::string& path, const std::string& label);

/// Up to the first 4 096 bytes of the file, enough to tell the formats apart; the file's
/// position is left where it was. Throws platform::Error naming `label` when they cannot be
/// read.
std::string leadingBytes(const os::RegularFile& file, const std::string& label);

} // namespace workbook
