/*
 * Feeds XML from a ByteStream to expat in chunks and forwards elements and text to an XmlHandler.
 * parseEntry() calls parseMore() until it returns false; each call reads one chunk, and expat runs
 * the callbacks before XML_ParseBuffer returns. Since no exception may cross expat's C frames,
 * fail() and finish() only record the outcome and stop expat, and check() throws afterwards. The
 * free functions at the end match the names and attributes that handlers receive.
 */
#include "platform/workbook/xml_parser.h"

#include "platform/workbook/byte_stream.h"
#include "platform/workbook/limits.h"
#include "platform/workbook/workbook_error.h"

#include <cstring>
#include <expat.h>

namespace workbook {

namespace {

constexpr char kSeparator = '\x1F';

} // namespace

XmlParser::XmlParser(XmlHandler& handler, std::string where, Names names)
    : handler_(handler), parser_(names == Names::Expanded ? XML_ParserCreateNS("UTF-8", kSeparator)
                                                          : XML_ParserCreate("UTF-8")),
      where_(std::move(where)) {
    if (!parser_)
        throw invalidWorkbook(where_, "memória insuficiente");
    // The handler is borrowed and must outlive the parser, whose destructor clears this pointer.
    // It holds one parser at a time.
    handler_.attachedParser_ = this;
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(
        parser_,
        [](void* self, const XML_Char* name, const XML_Char** attributes) {
            auto& parser = *static_cast<XmlParser*>(self);
            // The element at depth kMaxXmlDepth is still reported; the next one down fails before
            // the handler sees it.
            if (++parser.depth_ > kMaxXmlDepth)
                return parser.fail("elementos aninhados além de " + std::to_string(kMaxXmlDepth) +
                                   " níveis");
            parser.handler_.startElement(name, attributes);
        },
        [](void* self, const XML_Char* name) {
            auto& parser = *static_cast<XmlParser*>(self);
            // Compares the depth before the decrement, so a refused element gets no endElement()
            // either: expat may still deliver the end of an empty element after being stopped.
            if (parser.depth_-- <= kMaxXmlDepth)
                parser.handler_.endElement(name);
        });
    // Expat may split one run of text over several calls, and the text is not zero-terminated, so
    // handlers must gather the pieces.
    XML_SetCharacterDataHandler(parser_, [](void* self, const XML_Char* text, int length) {
        static_cast<XmlParser*>(self)->handler_.characters({text, static_cast<size_t>(length)});
    });
    // A workbook part never needs a document type; refusing it refuses every entity
    // declaration, and so entity expansion and external entities.
    XML_SetStartDoctypeDeclHandler(
        parser_, [](void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
            static_cast<XmlParser*>(self)->fail("declaração DOCTYPE não aceita");
        });
    XML_SetEntityDeclHandler(parser_, [](void* self, const XML_Char*, int, const XML_Char*, int,
                                         const XML_Char*, const XML_Char*, const XML_Char*,
                                         const XML_Char*) {
        static_cast<XmlParser*>(self)->fail("declaração de entidade não aceita");
    });
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlParser::~XmlParser() {
    handler_.attachedParser_ = nullptr;
    XML_ParserFree(parser_);
}

void XmlHandler::fail(std::string detail) {
    if (attachedParser_)
        attachedParser_->fail(std::move(detail));
}

void XmlHandler::finish() {
    if (attachedParser_)
        attachedParser_->finish();
}

void XmlParser::fail(std::string detail) {
    // The first failure is kept, as callbacks that still arrive after the stop could report
    // another.
    if (failure_.empty())
        failure_ = std::move(detail);
    XML_StopParser(parser_, XML_FALSE);
}

void XmlParser::finish() {
    finished_ = true;
    XML_StopParser(parser_, XML_FALSE);
}

bool XmlParser::parseMore(ByteStream& entry) {
    if (finished_)
        return false;
    constexpr int kChunk = 65536;
    void* buffer = XML_GetBuffer(parser_, kChunk);
    if (!buffer)
        throw invalidWorkbook(where_, "memória insuficiente");
    const size_t n = entry.read(static_cast<char*>(buffer), kChunk);
    // An empty read marks the final chunk, which lets expat report a document cut short. An entry
    // of exactly 65536 bytes therefore takes two calls: the first returns true, the second reads 0
    // and returns false.
    check(XML_ParseBuffer(parser_, static_cast<int>(n), n == 0) == XML_STATUS_OK);
    return n > 0 && !finished_;
}

void XmlParser::check(bool parsed) {
    // Expat returns an error status for a stop asked by finish() too, so finished_ counts as
    // success, unless a failure was also recorded.
    if ((parsed || finished_) && failure_.empty())
        return;
    const std::string offset = "posição " + std::to_string(XML_GetCurrentByteIndex(parser_));
    if (!failure_.empty())
        throw invalidWorkbook(where_ + ", " + offset, failure_);
    throw invalidWorkbook(where_ + ", " + offset, std::string("XML malformado (") +
                                                      XML_ErrorString(XML_GetErrorCode(parser_)) +
                                                      ")");
}

void parseEntry(ByteStream& entry, XmlParser& parser) {
    while (parser.parseMore(entry)) {
    }
}

// Cuts at the last separator of either kind: "urn:a\x1Frow" is cut at index 5, not at the colon at
// 3, and gives "row".
std::string_view localName(std::string_view name) {
    // Local names hold no ':', namespaces may.
    const size_t separator = name.find_last_of("\x1F:");
    return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

bool isName(std::string_view name, std::string_view ns, std::string_view local) {
    if (ns.empty())
        return name == local;
    // The size test comes first so that the index stays in range and prefix and suffix cannot
    // overlap. A namespace of 5 characters and a local name of 3 need 9, with the separator at
    // index 5.
    return name.size() == ns.size() + 1 + local.size() && name.starts_with(ns) &&
           name[ns.size()] == kSeparator && name.ends_with(local);
}

// The terminator test runs only after the whole of `local` has matched, so it stays inside the
// name; it keeps "ref" from matching "r".
const char* attributeValue(const char** attributes, std::string_view ns, std::string_view local) {
    for (; *attributes; attributes += 2) {
        const char* name = attributes[0];
        // Without a namespace, compared in place: the sheets' cells ask for "r" and "t".
        if (ns.empty()
                ? std::strncmp(name, local.data(), local.size()) == 0 && name[local.size()] == '\0'
                : isName(name, ns, local))
            return attributes[1];
    }
    return nullptr;
}

// With "r:id" and "id" on one element both match "id", and the earlier in the array wins.
const char* attributeByLocalName(const char** attributes, std::string_view local) {
    for (; *attributes; attributes += 2)
        if (localName(attributes[0]) == local)
            return attributes[1];
    return nullptr;
}

} // namespace workbook
