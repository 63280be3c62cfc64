/*
 * Feeds an XML part to its parser piece by piece and hands out the row blocks the handler's
 * callbacks queue meanwhile.
 */
#include "platform/workbook/parsed_rows.h"

namespace workbook {

void ParsedRows::startParsing(std::unique_ptr<ByteStream> entry, std::string where,
                              XmlParser::Names names) {
    parser_.reset();
    entry_ = std::move(entry);
    parser_ = std::make_unique<XmlParser>(static_cast<XmlHandler&>(*this), std::move(where), names);
    ready_.clear();
    atEnd_ = false;
}

bool ParsedRows::parseMore() {
    if (!atEnd_)
        atEnd_ = !parser_->parseMore(*entry_);
    return !atEnd_;
}

bool ParsedRows::next(RowBlock& row) {
    // One piece may queue no block or several; those queued by the last piece are still handed out
    // after the part has ended.
    while (ready_.empty() && parseMore()) {
    }
    if (ready_.empty())
        return false;
    row = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

} // namespace workbook
