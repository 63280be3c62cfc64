#pragma once

#include <cstdint>
#include <string>
#include <string_view>

typedef struct XML_ParserStruct* XML_Parser;

namespace workbook {

class ByteStream;

class XmlParser;

/// What an XmlParser reports. With namespaces, element and attribute names come expanded: the
/// namespace, the character '\x1F', then the local name ("local" alone without a namespace);
/// without, as written ("x:row"). Handlers must not throw (expat is C): they call fail() or
/// finish() instead.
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
/// entity is ever declared, expanded or loaded from outside, and elements nested deeper than
/// kMaxXmlDepth, so the stack of open elements stays small.
class XmlParser {
public:
    enum class Names { Expanded, AsWritten };
    /// `where` names the file and part in messages. Names::AsWritten skips the namespace
    /// processing, for formats read by local names alone.
    XmlParser(XmlHandler& handler, std::string where, Names names = Names::Expanded);
    ~XmlParser();
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;

    /// Parses the next chunk of `entry`, inflated straight into the parser's buffer; false once
    /// the entry has ended or a handler finished the parse. Throws platform::Error naming the
    /// byte offset for malformed XML, a DOCTYPE, nesting past kMaxXmlDepth, or a failure a
    /// handler reported.
    bool parseMore(ByteStream& entry);
    /// True once a handler finished the parse.
    bool finished() const { return finished_; }

private:
    friend class XmlHandler;
    void fail(std::string detail);
    void finish();
    void check(bool parsed);

    XmlHandler& handler_;
    XML_Parser parser_;
    std::string where_;
    std::string failure_;
    int depth_ = 0; // elements open
    bool finished_ = false;
};

/// Parses the whole entry, until its end or a handler finishes the parse.
void parseEntry(ByteStream& entry, XmlParser& parser);

/// The local part of an expanded name or of a name as written ("row" of "x:row").
std::string_view localName(std::string_view name);
/// True when `name` is `local` in the namespace `ns`.
bool isName(std::string_view name, std::string_view ns, std::string_view local);
/// The value of the attribute named `name` (expanded, as isName() compares it: the namespace
/// may be empty); null when missing.
const char* attributeValue(const char** attributes, std::string_view ns, std::string_view local);
/// The value of the first attribute whose local name is `local`, whatever its namespace or
/// prefix.
const char* attributeByLocalName(const char** attributes, std::string_view local);

} // namespace workbook
