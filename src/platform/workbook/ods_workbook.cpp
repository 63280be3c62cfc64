/*
 * Opens OpenDocument spreadsheets, zipped or flat, through one workbook class that differs only in
 * the function it is given to open the XML. Each sheet request passes that function on to a new
 * row reader wrapped in a StreamedSheet, so sheets share the way to open the content and not a
 * read position. A separate probe parses just enough of a file to tell from its root element
 * whether it is the flat kind.
 */
#include "platform/workbook/ods_workbook.h"

#include "platform/workbook/file_stream.h"
#include "platform/workbook/ods_rows.h"
#include "platform/workbook/streamed_sheet.h"
#include "platform/workbook/xml_parser.h"
#include "platform/workbook/zip_archive.h"

namespace workbook {

namespace {

const std::string_view kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const std::string_view kSpreadsheet = "application/vnd.oasis.opendocument.spreadsheet";

class OdsWorkbook : public Workbook {
public:
    OdsWorkbook(OdsContent content, std::string label)
        : content_(std::move(content)), label_(std::move(label)) {}

    std::unique_ptr<Sheet> sheet(int number) override {
        const std::string where = label_ + ", aba " + std::to_string(number);
        return std::make_unique<StreamedSheet>(
            std::make_unique<OdsRows>(content_, label_, number, where), where);
    }

private:
    OdsContent content_;
    std::string label_;
};

// Reads the root element alone.
class RootReader : public XmlHandler {
public:
    bool flatSpreadsheet = false;

    void startElement(std::string_view name, const char** attributes) override {
        // The prefix test also accepts longer types, such as the same name followed by
        // "-template"; a root without the attribute gives null and leaves the flag false.
        const char* mimetype = attributeValue(attributes, kOffice, "mimetype");
        flatSpreadsheet = isName(name, kOffice, "document") && mimetype &&
                          std::string_view(mimetype).starts_with(kSpreadsheet);
        finish();
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}
};

} // namespace

std::unique_ptr<Workbook> openOds(std::shared_ptr<const ZipArchive> zip) {
    const std::string label = zip->label();
    // The captured pointer keeps the archive alive for as long as the workbook can still open
    // streams from it.
    return std::make_unique<OdsWorkbook>([zip] { return zip->open("content.xml"); }, label);
}

std::unique_ptr<Workbook> openFlatOds(const std::string& path, const std::string& label) {
    // Path and label are captured by value because the function runs after this call has returned.
    return std::make_unique<OdsWorkbook>(
        [path, label] { return std::make_unique<FileStream>(path, label); }, label);
}

bool isFlatOds(const std::string& path, const std::string& label) {
    // Opened outside the try, so a file that cannot be opened raises its error instead of counting
    // as "not a flat spreadsheet".
    FileStream file(path, label);
    RootReader root;
    XmlParser parser(root, label);
    try {
        parseEntry(file, parser);
    } catch (const platform::Error&) {
        return false; // not XML, or XML with a document type: no spreadsheet of ours either way
    }
    return root.flatSpreadsheet;
}

} // namespace workbook
