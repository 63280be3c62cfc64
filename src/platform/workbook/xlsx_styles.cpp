/*
 * Collects the format id of each cell style and the custom format codes by id, in whatever order
 * the part gives them. dateStyles() joins the two, so it must be called after the whole part is
 * parsed. Its result keeps the order of the styles, since cells refer to them by position.
 */
#include "platform/workbook/xlsx_styles.h"

#include "platform/workbook/number_format.h"
#include "platform/workbook/value_text.h"

namespace workbook {

namespace {

// Bounds of a hostile styles part; Excel keeps at most 64 000 cell styles.
constexpr size_t kMaxStyles = 65536;

} // namespace

void StylesReader::startElement(std::string_view name, const char** attributes) {
    const std::string_view local = localName(name);
    const char* id = attributeValue(attributes, "", "numFmtId");
    // A style without numFmtId gets format 0, the general number format.
    const auto number = id ? parseWhole(id, kMaxStyles) : std::optional<long long>(0);
    if (local == "cellXfs") {
        // <xf> also occurs under cellStyleXfs; counting those would shift every index that cells
        // use.
        inCellXfs_ = true;
    } else if (local == "numFmt" || (local == "xf" && inCellXfs_)) {
        if (!number)
            return fail("formato de número \"" + std::string(id).substr(0, 20) + "\" inválido");
        if (cellFormats_.size() == kMaxStyles || customFormats_.size() == kMaxStyles)
            return fail("estilos demais");
        if (local == "xf") {
            cellFormats_.push_back(static_cast<int>(*number));
        } else if (const char* code = attributeValue(attributes, "", "formatCode")) {
            customFormats_[static_cast<int>(*number)] = std::string(code).substr(0, 255);
        }
    }
}

void StylesReader::endElement(std::string_view name) {
    if (localName(name) == "cellXfs")
        inCellXfs_ = false;
}

DateStyles StylesReader::dateStyles() const {
    DateStyles dates;
    dates.reserve(cellFormats_.size());
    for (const int id : cellFormats_) {
        // An id without a custom code is passed with an empty one, leaving isDateFormat only the
        // id to judge by.
        const auto custom = customFormats_.find(id);
        dates.push_back(isDateFormat(id, custom == customFormats_.end() ? "" : custom->second));
    }
    return dates;
}

} // namespace workbook
