#pragma once

#include <cstdint>
#include <string>
#include <string_view>

typedef struct XML_ParserStruct* XML_Parser;

namespace workbook {

class ZipEntry;

class XmlParser;

/// What an XmlParser reports. Element and attribute names come expanded: the namespace, the
/// character '\x1F', then the local name ("local" alone without a namespace). Handlers must not
/// throw (expat is C): they call fail() or finish() instead.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    /// `attributes`: name, value, name, value ..., then a null pointer.
    virtual void startElement(std::string_view name, const char** attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void characters(std::string_view text) = 0;

protected:
    /// Stops the parse; the parser's feed() then throws `detail`.
    void fail(std::string detail);
    /// Stops the parse without an error; later feeds do nothing.
    void finish();

private:
    friend class XmlParser;
    XmlParser* attachedParser_ = nullptr;
};

/// An expat parser fed a chunk at a time that refuses any document type declaration, so no
/// entity is ever declared, expanded or loaded from outside.
class XmlParser {
public:
    /// `where` names the file and part in messages.
    XmlParser(XmlHandler& handler, std::string where);
    ~XmlParser();
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;

    /// Parses `size` more bytes (`last` with the final chunk). Throws platform::Error naming the
    /// byte offset for malformed XML, a DOCTYPE, or a failure a handler reported.
    void feed(const char* data, std::size_t size, bool last);
    /// True once a handler finished the parse.
    bool finished() const { return finished_; }

private:
    friend class XmlHandler;
    void fail(std::string detail);
    void finish();

    XmlHandler& handler_;
    XML_Parser parser_;
    std::string where_;
    std::string failure_;
    bool finished_ = false;
};

/// Feeds the whole entry to `parser`, a chunk at a time, until its end or the parser finishes.
void parseEntry(ZipEntry& entry, XmlParser& parser);

/// The local part of an expanded name.
std::string_view localName(std::string_view name);
/// True when `name` is `local` in the namespace `ns`.
bool isName(std::string_view name, std::string_view ns, std::string_view local);
/// The value of the attribute named `name` (expanded, as isName() compares it: the namespace
/// may be empty); null when missing.
const char* attributeValue(const char** attributes, std::string_view ns, std::string_view local);
/// The value of the first attribute whose local name is `local`, whatever its namespace.
const char* attributeByLocalName(const char** attributes, std::string_view local);

} // namespace workbook
