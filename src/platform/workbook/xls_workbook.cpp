#include "platform/workbook/xls_workbook.h"

#include "platform/os/cp1252.h"
#include "platform/workbook/streamed_sheet.h"
#include "platform/workbook/value_text.h"
#include "platform/workbook/workbook_error.h"

#include <freexl.h>

namespace workbook {

namespace {

// FreeXL's handle, closed with the last sheet or workbook that uses it.
using Handle = std::shared_ptr<const void>;

// A damaged file may give bytes that are no UTF-8; they are taken as the Windows code page, so
// that every text is well-formed.
Cell textCell(std::string_view text) {
    return Cell::ofText(os::isValidUtf8(text) ? std::string(text) : os::cp1252ToUtf8(text));
}

class XlsSheet : public Sheet {
public:
    XlsSheet(Handle handle, unsigned short index, std::string where)
        : handle_(std::move(handle)), index_(index), where_(std::move(where)) {}

    Cell cell(std::string_view letters, int line) override {
        const int column = checkedColumn(letters, line, where_);
        // FreeXL reads the active worksheet; another sheet of the file may have changed it.
        unsigned int lines = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(handle_.get(), index_) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle_.get(), &lines, &columns) != FREEXL_OK)
            throw invalidWorkbook(where_, "aba ilegível");
        if (static_cast<unsigned>(line) > lines || column > columns)
            return {};
        FreeXL_CellValue value;
        if (freexl_get_cell_value(handle_.get(), static_cast<unsigned>(line - 1),
                                  static_cast<unsigned short>(column - 1), &value) != FREEXL_OK)
            throw invalidWorkbook(where_, "célula ilegível");
        switch (value.type) {
        case FREEXL_CELL_INT:
            return Cell::ofNumber(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return Cell::ofNumber(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT: {
            return textCell(value.value.text_value ? value.value.text_value : "");
        }
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: {
            // "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss", "hh:mm:ss".
            std::string text = value.value.text_value ? value.value.text_value : "";
            if (text.size() > 10 && text[10] == ' ')
                text[10] = 'T';
            if (const auto serial = parseIsoDateTime(text))
                return Cell::ofNumber(*serial);
            return textCell(text);
        }
        default:
            return {};
        }
    }

private:
    Handle handle_;
    unsigned short index_;
    std::string where_;
};

class XlsWorkbook : public Workbook {
public:
    XlsWorkbook(Handle handle, unsigned sheets, std::string label)
        : handle_(std::move(handle)), sheets_(sheets), label_(std::move(label)) {}

    std::unique_ptr<Sheet> sheet(int number) override {
        if (number < 1 || static_cast<unsigned>(number) > sheets_)
            throw invalidWorkbook(label_, "a aba " + std::to_string(number) + " não existe (há " +
                                              std::to_string(sheets_) + ")");
        return std::make_unique<XlsSheet>(handle_, static_cast<unsigned short>(number - 1),
                                          label_ + ", aba " + std::to_string(number));
    }

private:
    Handle handle_;
    unsigned sheets_;
    std::string label_;
};

} // namespace

std::unique_ptr<Workbook> openXls(const std::string& path, const std::string& label) {
    const void* raw = nullptr;
    const int status = freexl_open(path.c_str(), &raw);
    Handle handle(raw, [](const void* h) {
        if (h)
            freexl_close(h);
    });
    if (status != FREEXL_OK)
        throw invalidWorkbook(label, "arquivo .xls danificado ou não suportado (FreeXL " +
                                         std::to_string(status) + ")");
    unsigned int sheets = 0, password = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED)
        throw invalidWorkbook(label, "arquivo .xls protegido por senha");
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        throw invalidWorkbook(label, "arquivo .xls sem abas legíveis");
    return std::make_unique<XlsWorkbook>(std::move(handle), sheets, label);
}

} // namespace workbook
