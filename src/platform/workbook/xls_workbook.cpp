/*
 * Opens an .xls by finding its workbook stream in the compound file and reading the globals once,
 * in the constructor of the workbook object. Each call to sheet() then builds a new row reader,
 * placed at the start recorded for that worksheet and sharing those globals. The sheets' own
 * records are left to these readers.
 */
#include "platform/workbook/xls_workbook.h"

#include "platform/workbook/compound_file.h"
#include "platform/workbook/streamed_sheet.h"
#include "platform/workbook/workbook_error.h"
#include "platform/workbook/xls_globals.h"
#include "platform/workbook/xls_rows.h"

namespace workbook {

namespace {

class XlsWorkbook : public Workbook {
public:
    XlsWorkbook(CompoundStream stream, std::string label)
        : stream_(std::move(stream)), label_(std::move(label)) {
        BiffRecords records(stream_, label_);
        globals_ = std::make_shared<const XlsGlobals>(readXlsGlobals(records));
    }

    std::unique_ptr<Sheet> sheet(int number) override {
        const std::size_t count = globals_->worksheets.size();
        if (number < 1 || static_cast<std::size_t>(number) > count)
            throw invalidWorkbook(label_, "a aba " + std::to_string(number) + " não existe (há " +
                                              std::to_string(count) + ")");
        const std::string where = label_ + ", aba " + std::to_string(number);
        // Sheet numbers count from 1, so sheet 1 takes worksheets[0]. XlsRows takes the stream by
        // value and a share of the globals, so its reading does not depend on this object's
        // members.
        return std::make_unique<StreamedSheet>(
            std::make_unique<XlsRows>(stream_, globals_,
                                      globals_->worksheets[static_cast<std::size_t>(number - 1)],
                                      where),
            where);
    }

private:
    CompoundStream stream_;
    std::string label_;
    std::shared_ptr<const XlsGlobals> globals_;
};

} // namespace

std::unique_ptr<Workbook> openXls(os::RegularFile regularFile, const std::string& label) {
    CompoundFile file(std::move(regularFile), label);
    // Excel 97 also wrote a "Book" beside the "Workbook" for Excel 5.0 to read.
    auto stream = file.stream("Workbook");
    if (!stream)
        stream = file.stream("Book");
    if (!stream)
        throw invalidWorkbook(label, "arquivo composto sem pasta de trabalho do Excel");
    return std::make_unique<XlsWorkbook>(std::move(*stream), label);
}

} // namespace workbook
