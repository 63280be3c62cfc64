#pragma once

#include "platform/workbook/xml_parser.h"

#include <map>
#include <string_view>
#include <vector>

namespace workbook {

/// For each cell style of an .xlsx (a cell's "s", counted in the cellXfs of styles.xml):
/// whether it shows a number as a date or time.
using DateStyles = std::vector<bool>;

/// Reads styles.xml into its DateStyles; a style past the bound or with a format id that is no
/// number is refused.
class StylesReader : public XmlHandler {
public:
    DateStyles dateStyles() const;

    void startElement(std::string_view name, const char** attributes) override;
    void endElement(std::string_view name) override;
    void characters(std::string_view) override {}

private:
    std::map<int, std::string> customFormats_;
    std::vector<int> cellFormats_; // the format id of each cell style
    bool inCellXfs_ = false;
};

} // namespace workbook
