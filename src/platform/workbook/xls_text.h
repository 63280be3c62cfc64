#pragma once

#include "platform/workbook/biff_records.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace workbook {

/// How a workbook writes its texts: BIFF8 in Unicode, BIFF5 in the code page of its CODEPAGE
/// record (Windows-1252 when it has none).
class XlsTextFormat {
public:
    /// BIFF8 when `biff8`; BIFF5 in Windows-1252 otherwise.
    explicit XlsTextFormat(bool biff8) : biff8_(biff8) {}

    /// Takes the code page of a CODEPAGE record; false for one that cannot be converted (BIFF8
    /// ignores it).
    bool setCodePage(std::uint16_t codePage);

    /// A text with its character count in `countBytes` (1 or 2) bytes before it: BIFF8's flag
    /// byte and characters, or BIFF5's bytes in the code page. Throws platform::Error for a
    /// text past kMaxTextBytes or cut short.
    std::string text(RecordReader& reader, int countBytes) const;

private:
    std::string fromCodePage(std::string_view bytes) const;

    bool biff8_;
    // Opened once for the workbook's code page, not per text; none for Windows-1252.
    std::shared_ptr<void> converter_;
};

/// A shared string of BIFF8's SST: count, flags, the counts of its rich-text runs and its
/// phonetic data when the flags say they are there, the characters, then the runs and the
/// phonetic data, which are skipped.
std::string sharedString(RecordReader& reader);

} // namespace workbook
