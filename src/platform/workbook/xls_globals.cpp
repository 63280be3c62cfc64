/*
 * Reads the workbook-wide records at the head of an .xls stream into one structure that the sheet
 * readers consult later. The opening BOF settles the version, which decides how the texts after it
 * are decoded. A single pass then collects sheet offsets, shared strings and formats until EOF,
 * and only after it are the cell formats resolved to "date or not".
 */
#include "platform/workbook/xls_globals.h"

#include "platform/workbook/limits.h"
#include "platform/workbook/number_format.h"
#include "platform/workbook/workbook_error.h"

#include <map>

namespace workbook {

namespace {

namespace id {
constexpr std::uint16_t kFilePass = 0x002F, kCodePage = 0x0042, kDateMode = 0x0022,
                        kFormat = 0x041E, kXf = 0x00E0, kBoundSheet = 0x0085, kSst = 0x00FC;
} // namespace id

constexpr std::uint16_t kBiff8 = 0x0600, kBiff5 = 0x0500, kGlobalsType = 0x0005;
constexpr std::uint8_t kWorksheet = 0;
constexpr std::size_t kMaxFormats = 65'536; // cells name their format in 16 bits

void readSharedStrings(BiffRecords& records, XlsGlobals& globals) {
    RecordReader reader(records);
    reader.u32(); // the number of uses
    const std::uint32_t count = reader.u32();
    // The count comes from the file, so it is checked before any string is stored.
    if (count > kMaxSharedStrings)
        throw invalidWorkbook(records.where(),
                              "textos compartilhados demais (" + std::to_string(count) + ")");
    // Some writers count more than they write: the table ends with its records.
    for (std::uint32_t i = 0; i < count && !reader.atEnd(); ++i)
        globals.sharedStrings.push_back(sharedString(reader));
}

} // namespace

XlsGlobals readXlsGlobals(BiffRecords& records) {
    const std::string& where = records.where();
    // Four bytes cover the version and the stream type read just below.
    if (!records.next() || records.id() != biff::kBof || records.data().size() < 4)
        throw invalidWorkbook(where, "fluxo sem registro BOF inicial");
    XlsGlobals globals;
    {
        RecordReader bof(records);
        const std::uint16_t version = bof.u16();
        if ((version != kBiff8 && version != kBiff5) || bof.u16() != kGlobalsType)
            throw invalidWorkbook(where, "versão do Excel não suportada (só Excel 5.0 a 2003)");
        globals.biff8 = version == kBiff8;
        // Set before the loop, because the code page and the format strings there go through this
        // object.
        globals.textFormat = XlsTextFormat(globals.biff8);
    }
    std::map<std::uint16_t, bool> formats; // the FORMAT records: code shows a date or a time
    std::vector<std::uint16_t> xfFormats;
    bool ended = false;
    while (!ended && records.next()) {
        RecordReader reader(records);
        switch (records.id()) {
        case biff::kEof:
            ended = true;
            break;
        case id::kFilePass:
            // The records after this one are encrypted, so nothing useful could be read from them.
            throw invalidWorkbook(where, "arquivo .xls protegido por senha");
        case id::kCodePage:
            if (const std::uint16_t page = reader.u16(); !globals.textFormat.setCodePage(page))
                throw invalidWorkbook(where, "código de página " + std::to_string(page) +
                                                 " não suportado");
            break;
        case id::kDateMode:
            globals.date1904 = reader.u16() != 0;
            break;
        case id::kFormat: {
            const std::uint16_t number = reader.u16();
            // The length before a format string takes two bytes in BIFF8 and one in BIFF5. A later
            // record with the same number replaces the earlier one.
            formats[number] =
                isDateTimeFormat(globals.textFormat.text(reader, globals.biff8 ? 2 : 1));
            break;
        }
        case id::kXf:
            reader.u16(); // font
            // A cell names its XF by position, so the order of this list matters; entries past the
            // bound could not be named by a 16-bit index and are dropped.
            if (xfFormats.size() < kMaxFormats)
                xfFormats.push_back(reader.u16());
            break;
        case id::kBoundSheet: {
            const std::uint32_t offset = reader.u32();
            reader.u8(); // visibility
            // Charts and other sheet types are skipped: for a worksheet, a chart and a worksheet
            // the list gets two offsets, and worksheet 2 is the third sheet of the book.
            // Visibility is not looked at, so hidden worksheets count.
            if (reader.u8() == kWorksheet)
                globals.worksheets.push_back(offset);
            break;
        }
        case id::kSst:
            if (globals.biff8)
                readSharedStrings(records, globals);
            break;
        default:
            break;
        }
    }
    // The loop also stops when the records run out; without the EOF record the globals may be cut
    // short, so they are refused.
    if (!ended)
        throw invalidWorkbook(where, "fluxo sem registro EOF dos dados gerais");
    // Done after the loop so that FORMAT and XF records may come in either order. A format written
    // in the file wins over the built-in meaning of its number, and each XF gets exactly one
    // entry, which keeps the positions equal to the XF indexes.
    for (const std::uint16_t format : xfFormats) {
        const auto written = formats.find(format);
        globals.dateFormats.push_back(written != formats.end() ? written->second
                                                               : isBuiltInDateTimeFormat(format));
    }
    return globals;
}

} // namespace workbook
