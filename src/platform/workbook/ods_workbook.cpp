/*
 * Serves the tables of an OpenDocument package as sheets, each with a parser of its own over one
 * shared archive. The rows hold the archive too, so a sheet may outlive its workbook.
 */
#include "platform/workbook/ods_workbook.h"

#include "platform/workbook/ods_rows.h"
#include "platform/workbook/streamed_sheet.h"

namespace workbook {

namespace {

class OdsWorkbook : public Workbook {
public:
    explicit OdsWorkbook(std::shared_ptr<const ZipArchive> zip) : zip_(std::move(zip)) {}

    std::unique_ptr<Sheet> sheet(int number) override {
        const std::string where = zip_->label() + ", aba " + std::to_string(number);
        // A missing table is reported here already, as the OdsRows constructor parses up to it.
        return std::make_unique<StreamedSheet>(std::make_unique<OdsRows>(zip_, number, where),
                                               where);
    }

private:
    std::shared_ptr<const ZipArchive> zip_;
};

} // namespace

std::unique_ptr<Workbook> openOds(std::shared_ptr<const ZipArchive> zip) {
    return std::make_unique<OdsWorkbook>(std::move(zip));
}

} // namespace workbook
