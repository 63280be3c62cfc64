/*
 * Picks the reader for a workbook from the first bytes of the file, then from a closer look where
 * those bytes are shared by several formats. Zip packages are told apart by their entries, and
 * text by whether it starts like markup and, if so, by its root element. Whatever matches nothing
 * ends in an error carrying the file's label.
 */
#include "platform/workbook/csv_workbook.h"
#include "platform/workbook/ods_workbook.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbook_error.h"
#include "platform/workbook/workbook_file.h"
#include "platform/workbook/xls_workbook.h"
#include "platform/workbook/xlsx_workbook.h"
#include "platform/workbook/zip_archive.h"

namespace workbook {

namespace {

std::unique_ptr<Workbook> openZipPackage(os::RegularFile file, const std::string& label) {
    auto zip = std::make_shared<const ZipArchive>(std::move(file), label);
    // This entry marks an Office Open XML package, so it is looked for before the OpenDocument
    // "mimetype".
    if (zip->contains("[Content_Types].xml"))
        return openXlsx(std::move(zip));
    if (zip->contains("mimetype")) {
        char mimetype[64] = {};
        const size_t n = zip->open("mimetype")->read(mimetype, sizeof mimetype);
        // The view is cut to the n bytes read, since the buffer need not end in a zero; a longer
        // type with this prefix passes too.
        if (std::string_view(mimetype, n)
                .starts_with("application/vnd.oasis.opendocument.spreadsheet"))
            return openOds(std::move(zip));
    }
    throw invalidWorkbook(label, "arquivo zip que não é planilha");
}

// Text whose first character, after a byte-order mark and blanks, opens a markup tag.
bool looksLikeXml(std::string_view head) {
    if (head.starts_with("\xEF\xBB\xBF"))
        head.remove_prefix(3);
    const size_t first = head.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no first character and so is not taken for XML.
    return first != std::string_view::npos && head[first] == '<';
}

} // namespace

std::unique_ptr<Workbook> openWorkbook(const std::string& path) {
    const std::string label = fileLabel(path);
    os::RegularFile file = openWorkbookFile(path, label);
    const std::string head = leadingBytes(file, label);
    // The second signature is the end record that opens an archive without entries.
    if (head.starts_with("PK\x03\x04") || head.starts_with("PK\x05\x06"))
        return openZipPackage(std::move(file), label);
    if (head.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return openXls(std::move(file), label);
    if (looksLikeText(head) && !looksLikeXml(head))
        return openCsv(path, label);
    // Other XML (HTML, other office formats) is no spreadsheet we read, and read as separated
    // values it would give cell errors.
    if (looksLikeText(head) && isFlatOds(path, label))
        return openFlatOds(path, label);
    throw invalidWorkbook(label, "formato não reconhecido");
}

} // namespace workbook
