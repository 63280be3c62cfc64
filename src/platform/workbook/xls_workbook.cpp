/*
 * Serves an .xls workbook through separate reads of the file, each in a child process whose reply
 * is parsed into an XlsReply. Opening asks for the worksheet count alone, so a file FreeXL cannot
 * open fails there; each sheet reads its own cells at the first request and answers later ones
 * from memory. The path is opened anew for each read, so it must stay valid until then.
 */
#include "platform/workbook/xls_workbook.h"

#include "platform/workbook/child_process.h"
#include "platform/workbook/limits.h"
#include "platform/workbook/streamed_sheet.h"
#include "platform/workbook/workbook_error.h"
#include "platform/workbook/xls_child.h"
#include "platform/workbook/xls_reply.h"

#include <optional>

namespace workbook {

namespace {

constexpr ChildLimits kLimits{kXlsSeconds, kXlsCpuSeconds, kXlsExtraMemory, kXlsReplyBytes};

// FreeXL reads the file in a child process: a fault of the library on a damaged file ends the
// child, and the reader reports it.
XlsReply readXls(const std::string& path, unsigned sheet, std::string_view where) {
    const XlsRequest request{path.c_str(), sheet};
    return XlsReply(runInChild(readXlsInChild, &request, kLimits, where), where);
}

// The sheet is read whole at the first cell asked, and kept.
class XlsSheet : public Sheet {
public:
    XlsSheet(std::string path, unsigned number, std::string where)
        : path_(std::move(path)), number_(number), where_(std::move(where)) {}

    Cell cell(std::string_view letters, int line) override {
        // Checked first, so a bad address neither starts a child nor counts as a failed read.
        const int column = checkedColumn(letters, line, where_);
        if (failure_)
            throw *failure_;
        if (!reply_) {
            try {
                reply_.emplace(readXls(path_, number_, where_));
            } catch (const platform::Error& error) {
                // Only platform::Error is remembered; after any other exception the next call
                // reads again.
                failure_ = error;
                throw;
            }
        }
        return reply_->cell(line, column);
    }

private:
    std::string path_;
    unsigned number_;
    std::string where_;
    std::optional<XlsReply> reply_;
    std::optional<platform::Error> failure_; // a failed read is not tried again
};

class XlsWorkbook : public Workbook {
public:
    XlsWorkbook(std::string path, unsigned sheets, std::string label)
        : path_(std::move(path)), sheets_(sheets), label_(std::move(label)) {}

    std::unique_ptr<Sheet> sheet(int number) override {
        // Without the test below 1, sheet 0 would pass and ask the child for the count alone.
        if (number < 1 || static_cast<unsigned>(number) > sheets_)
            throw invalidWorkbook(label_, "a aba " + std::to_string(number) + " não existe (há " +
                                              std::to_string(sheets_) + ")");
        // Gets its own copy of the path, so it can outlive the workbook.
        return std::make_unique<XlsSheet>(path_, static_cast<unsigned>(number),
                                          label_ + ", aba " + std::to_string(number));
    }

private:
    std::string path_;
    unsigned sheets_;
    std::string label_;
};

} // namespace

std::unique_ptr<Workbook> openXls(const std::string& path, const std::string& label) {
    // Sheet 0 asks for the count; the reply holds no cells and is dropped.
    return std::make_unique<XlsWorkbook>(path, readXls(path, 0, label).sheets(), label);
}

} // namespace workbook
