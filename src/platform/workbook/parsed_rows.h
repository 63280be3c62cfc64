#pragma once

#include "platform/workbook/row_source.h"
#include "platform/workbook/xml_parser.h"
#include "platform/workbook/zip_archive.h"

#include <deque>
#include <memory>
#include <string>

namespace workbook {

/// The rows of one XML part, parsed as they are reached: the reader's handler queues each
/// block of lines it finishes, and next() parses on until one is queued or the part ends.
class ParsedRows : public RowSource, protected XmlHandler {
public:
    bool next(RowBlock& row) override;

protected:
    /// Parses `entry` from its start with this handler, the queue emptied.
    void startParsing(std::unique_ptr<ByteStream> entry, std::string where,
                      XmlParser::Names names = XmlParser::Names::Expanded);
    /// Parses one more piece of the part; false once the part has ended.
    bool parseMore();
    /// A finished block of lines, for next() to hand out.
    void queue(RowBlock row) { ready_.push_back(std::move(row)); }
    bool atEnd() const { return atEnd_; }

private:
    std::unique_ptr<ByteStream> entry_;
    std::unique_ptr<XmlParser> parser_;
    std::deque<RowBlock> ready_;
    bool atEnd_ = false;
};

} // namespace workbook
