/*
 * Opens an .xlsx by following the package's relationships: from the root to the workbook part, and
 * from there to its worksheets, shared strings and styles. Small XML handlers collect what each
 * part says, and the constructor runs them in that order, since the later parts are found through
 * the workbook's own relationships. Strings and styles are read whole at opening and shared by the
 * sheets. Worksheet parts are only noted by name, and sheet() creates a row reader for the one
 * asked for.
 */
#include "platform/workbook/xlsx_workbook.h"

#include "platform/workbook/limits.h"
#include "platform/workbook/streamed_sheet.h"
#include "platform/workbook/value_text.h"
#include "platform/workbook/workbook_error.h"
#include "platform/workbook/xlsx_rows.h"
#include "platform/workbook/xlsx_styles.h"
#include "platform/workbook/xml_parser.h"
#include "platform/workbook/zip_archive.h"

#include <map>
#include <vector>

namespace workbook {

namespace {

struct Relationship {
    std::string type;
    std::string target; // the part's name in the package
};

// The folder of a part's name, with its final "/" ("xl/" for "xl/workbook.xml").
std::string folderOf(std::string_view part) {
    const size_t slash = part.rfind('/');
    return std::string(slash == std::string_view::npos ? "" : part.substr(0, slash + 1));
}

// The name in the package of a relationship's target, which is relative to the folder of the
// part whose relationships they are, or absolute from the package's root.
std::string resolveTarget(std::string_view folder, std::string_view target) {
    // With folder "xl/", the target "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml",
    // while "/xl/styles.xml" ignores the folder and only loses its first slash.
    std::string path = target.starts_with('/') ? std::string(target.substr(1))
                                               : std::string(folder) + std::string(target);
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        // Without another slash, find gives npos and min turns it into the path's size, so the
        // last segment is taken whole and the next start lies past the end, which stops the loop.
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, slash - start);
        // Each ".." drops the segment before it: "xl/../docs/a.xml" gives "docs/a.xml". At the
        // root there is nothing left to drop, so the name cannot climb out of the package.
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string resolved;
    for (const std::string& segment : segments)
        resolved += (resolved.empty() ? "" : "/") + segment;
    return resolved;
}

// Reads every <Relationship> of a ".rels" part that points inside the package, by its Id.
class RelationshipsReader : public XmlHandler {
public:
    RelationshipsReader(std::string folder) : folder_(std::move(folder)) {}
    std::map<std::string, Relationship> found;

    void startElement(std::string_view name, const char** attributes) override {
        if (localName(name) != "Relationship")
            return;
        const char* id = attributeValue(attributes, "", "Id");
        const char* type = attributeValue(attributes, "", "Type");
        const char* target = attributeValue(attributes, "", "Target");
        const char* mode = attributeValue(attributes, "", "TargetMode");
        // Entries lacking one of the three attributes are passed over, and external targets are
        // left out because they name no part of the package. When an Id is repeated, try_emplace
        // keeps the first.
        if (id && type && target && !(mode && std::string_view(mode) == "External"))
            found.try_emplace(id, Relationship{type, resolveTarget(folder_, target)});
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}

private:
    std::string folder_;
};

// The relationship ids of the <sheet> elements of workbook.xml, in their order.
class SheetListReader : public XmlHandler {
public:
    std::vector<std::string> ids;

    void startElement(std::string_view name, const char** attributes) override {
        if (localName(name) != "sheet")
            return;
        // r:id, in the relationships namespace of the transitional or the strict schema.
        if (const char* id = attributeByLocalName(attributes, "id"))
            ids.emplace_back(id);
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}
};

// The texts of sharedStrings.xml: each <si> with its <t> and rich-text runs joined, phonetic
// runs (<rPh>) left out, Excel's escapes decoded in each.
class SharedStringsReader : public XmlHandler {
public:
    SharedStrings strings;

    void startElement(std::string_view name, const char**) override {
        const std::string_view local = localName(name);
        if (local == "si") {
            // Starts each string clean, which also gives current_ a known state after it was moved
            // into the list.
            current_.clear();
            phoneticDepth_ = 0;
        } else if (local == "rPh") {
            ++phoneticDepth_;
        } else if (local == "t") {
            // Text inside a phonetic run is not collected, and neither is whitespace between
            // elements, because collecting_ holds only within a <t>.
            collecting_ = phoneticDepth_ == 0;
            runStart_ = current_.size();
        }
    }
    void endElement(std::string_view name) override {
        const std::string_view local = localName(name);
        if (local == "t" && collecting_) {
            collecting_ = false;
            // Decoded at the end of the <t>, since an escape may be split between two calls of
            // characters().
            decodeXlsxEscapes(current_, runStart_);
        } else if (local == "rPh")
            --phoneticDepth_;
        else if (local == "si") {
            if (strings.size() == kMaxSharedStrings)
                return fail("textos compartilhados demais");
            // Cells refer to a string by its position, so an <si> without text is stored too, as
            // an empty string; leaving it out would shift all later ones.
            strings.push_back(std::move(current_));
        }
    }
    void characters(std::string_view text) override {
        if (!collecting_)
            return;
        if (current_.size() + text.size() > kMaxTextBytes)
            return fail("texto compartilhado longo demais");
        current_.append(text);
    }

private:
    std::string current_;
    size_t runStart_ = 0; // where the text of the <t> being read starts in current_
    int phoneticDepth_ = 0;
    bool collecting_ = false;
};

// Parses one part to its end, with the results left in `handler`. Messages about faults name the
// entry through where().
void parsePart(const ZipArchive& zip, const std::string& part, XmlHandler& handler) {
    const auto entry = zip.open(part);
    XmlParser parser(handler, entry->where(), XmlParser::Names::AsWritten);
    parseEntry(*entry, parser);
}

// The relationships of `part`, from "<folder>/_rels/<name>.rels"; none when it is missing.
std::map<std::string, Relationship> relationshipsOf(const ZipArchive& zip,
                                                    const std::string& part) {
    const std::string folder = folderOf(part);
    // For "xl/workbook.xml" this gives "xl/_rels/workbook.xml.rels". An empty part name gives
    // "_rels/.rels", which holds the relationships of the package itself.
    const std::string rels = folder + "_rels/" + part.substr(folder.size()) + ".rels";
    RelationshipsReader reader(folder);
    if (zip.contains(rels))
        parsePart(zip, rels, reader);
    // The explicit move is needed because a member of a local object is not moved by a plain
    // return.
    return std::move(reader.found);
}

// Compares only the last segment of the type's URI, so the transitional and the strict schema both
// match. The slash makes it a whole segment: "worksheet" does not match a type that merely ends in
// those letters.
bool hasType(const Relationship& relationship, std::string_view kind) {
    return relationship.type.ends_with("/" + std::string(kind));
}

class XlsxWorkbook : public Workbook {
public:
    explicit XlsxWorkbook(std::shared_ptr<const ZipArchive> zip) : zip_(std::move(zip)) {
        std::string workbookPart;
        // The map is walked in the order of the Ids, so of several officeDocument entries the last
        // one is used. Without any, the customary name is tried.
        for (const auto& [id, relationship] : relationshipsOf(*zip_, ""))
            if (hasType(relationship, "officeDocument"))
                workbookPart = relationship.target;
        if (workbookPart.empty())
            workbookPart = "xl/workbook.xml";
        if (!zip_->contains(workbookPart))
            throw invalidWorkbook(zip_->label(), "pacote sem pasta de trabalho do Excel");

        SheetListReader list;
        parsePart(*zip_, workbookPart, list);
        const auto relationships = relationshipsOf(*zip_, workbookPart);
        // The order comes from the workbook's sheet list, not from the relationships, whose map is
        // sorted by Id as text ("rId10" before "rId2"). Sheets left out here take no number: with
        // a chart sheet between two worksheets, the second worksheet is number 2.
        for (const std::string& id : list.ids) {
            const auto found = relationships.find(id);
            // Chart sheets and dialog sheets are not worksheets.
            if (found != relationships.end() && hasType(found->second, "worksheet"))
                sheetParts_.push_back(found->second.target);
        }

        SharedStringsReader strings;
        // When the package has no shared strings, the table stays empty, and a cell that refers to
        // one is refused when it is read.
        parseRelatedPart(relationships, "sharedStrings", strings);
        strings_ = std::make_shared<SharedStrings>(std::move(strings.strings));
        StylesReader styles;
        parseRelatedPart(relationships, "styles", styles);
        // Converted once here, so a cell needs only a lookup by its style index. Without a styles
        // part the list is empty and no number is marked as a date through its style.
        dateStyles_ = std::make_shared<DateStyles>(styles.dateStyles());
    }

    std::unique_ptr<Sheet> sheet(int number) override {
        if (number < 1 || number > static_cast<int>(sheetParts_.size()))
            throw invalidWorkbook(zip_->label(), "a aba " + std::to_string(number) +
                                                     " não existe (há " +
                                                     std::to_string(sheetParts_.size()) + ")");
        const std::string where = zip_->label() + ", aba " + std::to_string(number);
        // The reader gets shares of the archive, strings and styles plus its own copy of the
        // part's name, so it can go on reading after this workbook is gone. Each call makes a
        // separate reader with its own position.
        return std::make_unique<StreamedSheet>(
            std::make_unique<XlsxRows>(zip_, sheetParts_[static_cast<size_t>(number - 1)], strings_,
                                       dateStyles_, where),
            where);
    }

private:
    // Parses with `reader` the part of type `kind` the workbook relates to, when the package
    // holds it.
    void parseRelatedPart(const std::map<std::string, Relationship>& relationships,
                          std::string_view kind, XmlHandler& reader) const {
        for (const auto& [id, relationship] : relationships)
            if (hasType(relationship, kind) && zip_->contains(relationship.target)) {
                // Only the first match that the package holds is parsed. Without one, `reader`
                // stays as it was, and these parts are thus optional.
                parsePart(*zip_, relationship.target, reader);
                return;
            }
    }

    std::shared_ptr<const ZipArchive> zip_;
    // Worksheet part names in workbook order; sheet number n is at n - 1.
    std::vector<std::string> sheetParts_;
    std::shared_ptr<const SharedStrings> strings_;
    std::shared_ptr<const DateStyles> dateStyles_;
};

} // namespace

std::unique_ptr<Workbook> openXlsx(std::shared_ptr<const ZipArchive> zip) {
    return std::make_unique<XlsxWorkbook>(std::move(zip));
}

} // namespace workbook
