#include "platform/dataset/ascii_case.h"
#include "platform/dataset/data_packet.h"
#include "platform/error.h"
#include "platform/os/cp1252.h"
#include "platform/os/regular_file.h"
#include "platform/os/text_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <expat.h>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <unistd.h>

namespace dataset {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kXmlBlanks = " \t\r\n";
constexpr size_t kQuotedLength = 40; // of a refused value in a message
constexpr size_t kChunk = 65536;

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `count` characters of UTF-8 `text` (all of it when shorter).
std::string_view firstCharacters(std::string_view text, size_t count) {
    for (size_t pos = 0; pos < text.size(); ++pos)
        if (!isContinuationByte(text[pos]) && count-- == 0)
            return text.substr(0, pos);
    return text;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kXmlBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kXmlBlanks) - first + 1);
}

// Builds the messages of one packet: its name and the place.
class Refusal {
public:
    explicit Refusal(std::string_view name) : name_(name) {}

    platform::Error operator()(const std::string& what) const {
        return platform::Error(kDataPacketError,
                               "Cannot read the data packet \"" + name_ + "\": " + what);
    }

    static std::string value(size_t row, const FieldDef& field, std::string_view text,
                             const char* what) {
        const std::string_view shown = firstCharacters(text, kQuotedLength);
        return "row " + std::to_string(row) + ", field " + field.name + ": \"" +
               std::string(shown) + (shown.size() < text.size() ? "...\" " : "\" ") + what;
    }

private:
    std::string name_;
};

// Where the packet's bytes come from, a piece at a time, from the start again when asked.
class Source {
public:
    virtual ~Source() = default;
    /// Up to `size` bytes into `into`; 0 at the end.
    virtual size_t read(char* into, size_t size) = 0;
    virtual void rewind() = 0;
};

class MemorySource : public Source {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    size_t read(char* into, size_t size) override {
        const size_t n = std::min(size, bytes_.size() - at_);
        std::memcpy(into, bytes_.data() + at_, n);
        at_ += n;
        return n;
    }
    void rewind() override { at_ = 0; }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

class FileSource : public Source {
public:
    explicit FileSource(const std::string& path) : path_(path) {
        // A folder, a named pipe or a device is refused before a byte is read, never waited on.
        os::RegularFile file(path, os::kMaxReadFileBytes);
        file.throwIfRefused();
        fd_ = file.release();
    }
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    size_t read(char* into, size_t size) override {
        for (;;) {
            const ssize_t got = ::read(fd_, into, size);
            if (got >= 0)
                return static_cast<size_t>(got);
            if (errno != EINTR)
                fail("Cannot read file");
        }
    }
    void rewind() override {
        if (::lseek(fd_, 0, SEEK_SET) != 0)
            fail("Cannot read file");
    }

private:
    [[noreturn]] void fail(const char* what) const {
        const int error = errno;
        throw platform::Error("EFOpenError",
                              std::string(what) + " \"" + path_ + "\". " + std::strerror(error));
    }

    std::string path_;
    int fd_ = -1;
};

// The encoding named by the XML declaration at the start of `head`; empty when none.
std::string declaredEncoding(std::string_view head) {
    if (!head.starts_with("<?xml"))
        return {};
    const std::string_view declaration = head.substr(0, head.find("?>"));
    size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return {};
    at = declaration.find_first_not_of(kXmlBlanks, at + 8);
    if (at == std::string_view::npos || declaration[at] != '=')
        return {};
    at = declaration.find_first_not_of(kXmlBlanks, at + 1);
    if (at == std::string_view::npos || (declaration[at] != '"' && declaration[at] != '\''))
        return {}; // the parse says what is wrong
    const size_t end = declaration.find(declaration[at], at + 1);
    return end == std::string_view::npos ? std::string()
                                         : std::string(declaration.substr(at + 1, end - at - 1));
}

enum class Encoding { Utf8, Cp1252 };

// How the bytes are read, from the declaration at the start. Writers of this format on Windows
// declare the ANSI code page or nothing at all and then write it; text declared otherwise that
// turns out not to be UTF-8 is read again as Windows-1252.
Encoding encodingOf(std::string_view head, const Refusal& refuse) {
    const std::string encoding = declaredEncoding(head);
    const auto isOneOf = [&](std::initializer_list<std::string_view> names) {
        return std::ranges::any_of(
            names, [&](std::string_view known) { return equalIgnoringAsciiCase(encoding, known); });
    };
    if (isOneOf({"windows-1252", "cp1252", "iso-8859-1", "iso_8859-1", "latin1"}))
        return Encoding::Cp1252;
    if (!encoding.empty() && !isOneOf({"utf-8", "utf8", "us-ascii", "ascii"}))
        throw refuse("the encoding \"" + encoding + "\" is not supported");
    return Encoding::Utf8;
}

// Bytes at the end of `bytes` that begin a UTF-8 sequence the next piece completes.
size_t incompleteTail(std::string_view bytes) {
    for (size_t back = 1; back <= std::min<size_t>(3, bytes.size()); ++back) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if (c < 0x80)
            return 0;
        if (c >= 0xC0) {
            const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            return length > back ? back : 0;
        }
    }
    return 0;
}

// Where the packet's row attributes go: the field of each attribute name the packet declares.
class FieldMap {
public:
    explicit FieldMap(const std::vector<FieldDef>& fields) : fields_(fields) {}

    /// A FIELD of the packet; each field takes the first that names it.
    void declare(const char** attributes) {
        std::string_view attribute, name;
        for (; *attributes; attributes += 2) {
            if (std::strcmp(attributes[0], "attrname") == 0)
                attribute = attributes[1];
            else if (std::strcmp(attributes[0], "fieldname") == 0)
                name = attributes[1];
        }
        // A field whose name is no XML name is declared under another attrname.
        if (name.empty())
            name = attribute;
        if (attribute.empty())
            return;
        for (size_t f = 0; f < fields_.size(); ++f)
            if (equalIgnoringAsciiCase(fields_[f].name, name) &&
                std::ranges::none_of(entries_, [&](const Entry& e) { return e.field == f; }))
                entries_.push_back({std::string(attribute), f});
    }

    /// The field of a row attribute, or none. Rows hold their attributes in the order of the
    /// fields, so the search starts after the last one found.
    std::optional<size_t> find(std::string_view attribute) {
        for (size_t step = 0; step < entries_.size(); ++step) {
            const size_t at = (next_ + step) % entries_.size();
            if (entries_[at].attribute == attribute) {
                next_ = at + 1;
                return entries_[at].field;
            }
        }
        return std::nullopt;
    }

private:
    struct Entry {
        std::string attribute;
        size_t field;
    };
    const std::vector<FieldDef>& fields_;
    std::vector<Entry> entries_;
    size_t next_ = 0;
};

// A number of the field's type, empty when blank; the reason when it is refused.
template <typename Number>
const char* readNumber(std::string_view text, Value& value, const char* outside,
                       const char* notNumber) {
    const std::string_view digits = trimmed(text);
    if (digits.empty()) {
        value = std::monostate{};
        return nullptr;
    }
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc::result_out_of_range)
        return outside;
    if (error != std::errc() || end != digits.data() + digits.size())
        return notNumber;
    // Infinities and NaNs would flow into prices; no writer of lists produces them.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(number))
            return notNumber;
    value = number;
    return nullptr;
}

const char* readValue(std::string_view text, const FieldDef& field, Value& value) {
    switch (field.type) {
    case FieldType::Integer:
        return readNumber<std::int32_t>(text, value, "is outside the range of a 32-bit integer",
                                        "is not a whole number");
    case FieldType::Float:
        return readNumber<double>(text, value, "is outside the range of a double",
                                  "is not a number");
    case FieldType::Text:
        // Expat hands on well-formed UTF-8 only: it refuses references to surrogates.
        if (field.size > 0)
            text = firstCharacters(text, static_cast<size_t>(field.size));
        value = std::string(text);
        return nullptr;
    }
    return nullptr;
}

// The parse of one packet: expat reports elements, the rows are built as their ROWs go by.
// Handlers must not throw through expat; they keep what went wrong and stop the parser.
class PacketParser {
public:
    PacketParser(const std::vector<FieldDef>& fields, const ValueCheck& check)
        : fields_(fields), check_(check), map_(fields), row_(fields.size()),
          parser_(XML_ParserCreate("UTF-8")) {
        if (!parser_)
            throw std::bad_alloc();
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(
            parser_,
            [](void* self, const XML_Char* name, const XML_Char** attributes) {
                static_cast<PacketParser*>(self)->start(name, attributes);
            },
            [](void* self, const XML_Char*) { static_cast<PacketParser*>(self)->end(); });
        // A data packet never needs a document type; refusing it refuses every entity
        // declaration, and so entity expansion and external entities.
        XML_SetStartDoctypeDeclHandler(
            parser_, [](void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
                static_cast<PacketParser*>(self)->stop("a document type is not accepted");
            });
        XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
    }
    ~PacketParser() { XML_ParserFree(parser_); }
    PacketParser(const PacketParser&) = delete;
    PacketParser& operator=(const PacketParser&) = delete;

    /// Parses the next piece of UTF-8; the reason and place when the packet is refused.
    std::optional<std::string> feed(std::string_view text, bool last) {
        const bool parsed =
            XML_Parse(parser_, text.data(), static_cast<int>(text.size()), last) == XML_STATUS_OK;
        if (failure_.empty() && parsed && last && !seenFields_)
            failure_ = "it has no METADATA with FIELDS";
        if (!failure_.empty())
            return failure_;
        if (!parsed)
            return "malformed XML at " + place() + ": " +
                   XML_ErrorString(XML_GetErrorCode(parser_));
        return std::nullopt;
    }

    RowTable takeRows() { return std::move(rows_); }

private:
    enum class Part { Other, Metadata, RowData };

    void start(std::string_view name, const char** attributes) {
        ++depth_;
        if (depth_ > kMaxPacketDepth)
            return stop("elements nested deeper than " + std::to_string(kMaxPacketDepth) + " at " +
                        place());
        if (depth_ == 1) {
            if (name != "DATAPACKET")
                return stop("the root element is <" + std::string(name) + ">, not <DATAPACKET>");
        } else if (depth_ == 2) {
            // The first METADATA and the first ROWDATA of the packet count.
            if (name == "METADATA" && !seenMetadata_) {
                seenMetadata_ = true;
                part_ = Part::Metadata;
            } else if (name == "ROWDATA" && !seenRowData_) {
                seenRowData_ = true;
                if (!seenFields_)
                    return stop("it has no METADATA with FIELDS before its ROWDATA");
                part_ = Part::RowData;
            } else {
                part_ = Part::Other;
            }
        } else if (depth_ == 3 && part_ == Part::Metadata && name == "FIELDS" && !seenFields_) {
            seenFields_ = true;
            inFields_ = true;
        } else if (depth_ == 3 && part_ == Part::RowData && name == "ROW") {
            readRow(attributes);
        } else if (depth_ == 4 && inFields_ && name == "FIELD") {
            map_.declare(attributes);
        }
    }

    void end() {
        if (depth_ == 3)
            inFields_ = false;
        --depth_;
    }

    void readRow(const char** attributes) {
        ++number_;
        std::ranges::fill(row_, std::monostate{});
        for (; *attributes; attributes += 2)
            if (const auto field = map_.find(attributes[0])) {
                const FieldDef& def = fields_[*field];
                Value& value = row_[*field];
                const char* why = readValue(attributes[1], def, value);
                if (!why && check_)
                    why = check_(*field, value);
                if (why)
                    return stop(Refusal::value(number_, def, attributes[1], why));
            }
        rows_.push_back(row_);
    }

    void stop(std::string what) {
        if (failure_.empty())
            failure_ = std::move(what);
        XML_StopParser(parser_, XML_FALSE);
    }

    // "line L, column C" where the parser stands, the column counted in characters.
    std::string place() const {
        return "line " + std::to_string(XML_GetCurrentLineNumber(parser_)) + ", column " +
               std::to_string(XML_GetCurrentColumnNumber(parser_) + 1);
    }

    const std::vector<FieldDef>& fields_;
    const ValueCheck& check_;
    FieldMap map_;
    Row row_;
    RowTable rows_;
    XML_Parser parser_;
    std::string failure_;
    int depth_ = 0;
    Part part_ = Part::Other;
    bool seenMetadata_ = false, seenFields_ = false, inFields_ = false, seenRowData_ = false;
    size_t number_ = 0;
};

// One pass over the source in `encoding`; nothing when the bytes turn out not to be UTF-8.
std::optional<RowTable> parsePass(Source& source, Encoding encoding,
                                  const std::vector<FieldDef>& fields, const ValueCheck& check,
                                  const Refusal& refuse) {
    PacketParser parser(fields, check);
    std::string piece, carried;
    std::vector<char> buffer(kChunk);
    bool first = true;
    for (;;) {
        const size_t got = source.read(buffer.data(), buffer.size());
        std::string_view bytes(buffer.data(), got);
        if (first && bytes.starts_with(kUtf8Bom))
            bytes.remove_prefix(kUtf8Bom.size());
        first = false;
        if (encoding == Encoding::Cp1252) {
            piece = os::cp1252ToUtf8(bytes);
        } else {
            piece = carried;
            piece.append(bytes);
            const size_t tail = got == 0 ? 0 : incompleteTail(piece);
            carried = piece.substr(piece.size() - tail);
            piece.resize(piece.size() - tail);
            if (!os::isValidUtf8(piece))
                return std::nullopt;
        }
        if (const auto failure = parser.feed(piece, got == 0))
            throw refuse(*failure);
        if (got == 0)
            return parser.takeRows();
    }
}

RowTable parseSource(Source& source, const std::vector<FieldDef>& fields, const ValueCheck& check,
                     std::string_view name) {
    const Refusal refuse(name);
    char head[512];
    size_t headSize = source.read(head, sizeof head);
    std::string_view start(head, headSize);
    if (start.starts_with(kUtf8Bom))
        start.remove_prefix(kUtf8Bom.size());
    const Encoding encoding = encodingOf(start, refuse);
    source.rewind();
    if (auto rows = parsePass(source, encoding, fields, check, refuse))
        return std::move(*rows);
    source.rewind();
    return std::move(*parsePass(source, Encoding::Cp1252, fields, check, refuse));
}

} // namespace

RowTable parseDataPacket(std::string_view bytes, const std::vector<FieldDef>& fields,
                         std::string_view name, const ValueCheck& check) {
    MemorySource source(bytes);
    return parseSource(source, fields, check, name);
}

RowTable readDataPacket(const std::string& path, const std::vector<FieldDef>& fields,
                        const ValueCheck& check) {
    FileSource source(path);
    return parseSource(source, fields, check, path);
}

} // namespace dataset
