/*
 * Presents a file of separated values as a workbook whose single sheet has number 1, and tells
 * such text from binary data. Each call to sheet() opens the file anew, so two sheets share no
 * reading position.
 */
#include "platform/workbook/csv_workbook.h"

#include "platform/workbook/csv_rows.h"
#include "platform/workbook/streamed_sheet.h"
#include "platform/workbook/workbook_error.h"

namespace workbook {

namespace {

class CsvWorkbook : public Workbook {
public:
    CsvWorkbook(std::string path, std::string label)
        : path_(std::move(path)), label_(std::move(label)) {}

    std::unique_ptr<Sheet> sheet(int number) override {
        if (number != 1)
            throw invalidWorkbook(label_, "a aba " + std::to_string(number) + " não existe (há 1)");
        return std::make_unique<StreamedSheet>(std::make_unique<CsvRows>(path_, label_), label_);
    }

private:
    std::string path_;
    std::string label_;
};

} // namespace

std::unique_ptr<Workbook> openCsv(const std::string& path, const std::string& label) {
    return std::make_unique<CsvWorkbook>(path, label);
}

bool looksLikeText(std::string_view head) {
    for (char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, since UTF-8 and Windows-1252 text both use them; an empty
        // `head` passes too.
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r' && c != '\x1A')
            return false;
    }
    return true;
}

} // namespace workbook
