#include "platform/dataset/ascii_case.h"
#include "platform/dataset/data_packet.h"
#include "platform/error.h"
#include "platform/os/cp1252.h"
#include "platform/os/text_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <pugixml.hpp>
#include <type_traits>

namespace dataset {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kXmlBlanks = " \t\r\n";
constexpr size_t kQuotedLength = 40; // of a refused value in a message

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

// Builds the messages of one packet: its name and, from the rows on, the place.
class Refusal {
public:
    explicit Refusal(std::string_view name) : name_(name) {}

    [[noreturn]] void operator()(const std::string& what) const {
        throw platform::Error(kDataPacketError,
                              "Cannot read the data packet \"" + name_ + "\": " + what);
    }

    [[noreturn]] void value(size_t row, const FieldDef& field, std::string_view text,
                            const char* what) const {
        const std::string_view shown = firstCharacters(text, kQuotedLength);
        (*this)("row " + std::to_string(row) + ", field " + field.name + ": \"" +
                std::string(shown) + (shown.size() < text.size() ? "...\" " : "\" ") + what);
    }

private:
    std::string name_;
};

// The encoding named by the XML declaration at the start; empty when none.
std::string declaredEncoding(std::string_view bytes) {
    if (!bytes.starts_with("<?xml"))
        return {};
    const size_t end = bytes.find("?>");
    pugi::xml_document declaration;
    if (end == std::string_view::npos ||
        !declaration.load_buffer(bytes.data(), end + 2,
                                 pugi::parse_declaration | pugi::parse_fragment,
                                 pugi::encoding_utf8))
        return {}; // the parse of the whole text says what is wrong
    return declaration.first_child().attribute("encoding").value();
}

// The packet as UTF-8 text. Writers of this format on Windows declare the ANSI code page or
// nothing at all and then write it, so text that is not UTF-8 is taken as Windows-1252.
std::string decodedText(std::string bytes, const Refusal& refuse) {
    if (bytes.starts_with(kUtf8Bom))
        bytes.erase(0, kUtf8Bom.size());
    const std::string encoding = declaredEncoding(bytes);
    const auto isOneOf = [&](std::initializer_list<std::string_view> names) {
        return std::ranges::any_of(
            names, [&](std::string_view known) { return equalIgnoringAsciiCase(encoding, known); });
    };
    if (isOneOf({"windows-1252", "cp1252", "iso-8859-1", "iso_8859-1", "latin1"}))
        return os::cp1252ToUtf8(bytes);
    if (!encoding.empty() && !isOneOf({"utf-8", "utf8", "us-ascii", "ascii"}))
        refuse("the encoding \"" + encoding + "\" is not supported");
    return os::isValidUtf8(bytes) ? std::move(bytes) : os::cp1252ToUtf8(bytes);
}

// "line L, column C" of a byte offset, the column counted in characters.
std::string placeOf(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1, column = 1;
    for (size_t pos = 0; pos < offset; ++pos) {
        if (text[pos] == '\n')
            ++line, column = 1;
        else if (!isContinuationByte(text[pos]))
            ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kXmlBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kXmlBlanks) - first + 1);
}

// Where the packet's row attributes go: the field of each attribute name the packet declares.
class FieldMap {
public:
    FieldMap(pugi::xml_node list, const std::vector<FieldDef>& fields) {
        for (pugi::xml_node node : list.children("FIELD")) {
            const std::string_view attribute = node.attribute("attrname").value();
            // A field whose name is no XML name is declared under another attrname.
            std::string_view name = node.attribute("fieldname").value();
            if (name.empty())
                name = attribute;
            for (size_t f = 0; f < fields.size(); ++f)
                if (!attribute.empty() && equalIgnoringAsciiCase(fields[f].name, name))
                    entries_.push_back({std::string(attribute), f});
        }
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
    std::vector<Entry> entries_;
    size_t next_ = 0;
};

// A number of the field's type, empty when blank. `outside` and `notNumber` say why one is
// refused.
template <typename Number>
Value numberValue(std::string_view text, size_t row, const FieldDef& field, const Refusal& refuse,
                  const char* outside, const char* notNumber) {
    const std::string_view digits = trimmed(text);
    if (digits.empty())
        return {};
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc::result_out_of_range)
        refuse.value(row, field, text, outside);
    if (error != std::errc() || end != digits.data() + digits.size())
        refuse.value(row, field, text, notNumber);
    // Infinities and NaNs would flow into prices; no writer of lists produces them.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(number))
            refuse.value(row, field, text, notNumber);
    return number;
}

Value textValue(std::string_view text, size_t row, const FieldDef& field, const Refusal& refuse) {
    // Character references can name what UTF-8 cannot hold (surrogates).
    if (!os::isValidUtf8(text))
        refuse.value(row, field, text, "is not valid text");
    if (field.size > 0)
        text = firstCharacters(text, static_cast<size_t>(field.size));
    return std::string(text);
}

Value fieldValue(std::string_view text, size_t row, const FieldDef& field, const Refusal& refuse) {
    switch (field.type) {
    case FieldType::Integer:
        return numberValue<std::int32_t>(text, row, field, refuse,
                                         "is outside the range of a 32-bit integer",
                                         "is not a whole number");
    case FieldType::Float:
        return numberValue<double>(text, row, field, refuse, "is outside the range of a double",
                                   "is not a number");
    case FieldType::Text:
        return textValue(text, row, field, refuse);
    }
    return {};
}

// What parseDataPacket does, on bytes of its own that the XML parser works in.
std::vector<Row> parseBytes(std::string bytes, const std::vector<FieldDef>& fields,
                            std::string_view name) {
    const Refusal refuse(name);
    std::string text = decodedText(std::move(bytes), refuse);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(
        text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        refuse(std::string("malformed XML at ") +
               placeOf(text, static_cast<size_t>(parsed.offset)) + ": " + parsed.description());

    const pugi::xml_node packet = document.document_element();
    if (std::string_view(packet.name()) != "DATAPACKET")
        refuse("the root element is <" + std::string(packet.name()) + ">, not <DATAPACKET>");
    const pugi::xml_node list = packet.child("METADATA").child("FIELDS");
    if (!list)
        refuse("it has no METADATA with FIELDS");
    FieldMap map(list, fields);

    const pugi::xml_node data = packet.child("ROWDATA");
    std::vector<Row> rows;
    rows.reserve(static_cast<size_t>(std::ranges::distance(data.children("ROW"))));
    size_t number = 0;
    for (pugi::xml_node node : data.children("ROW")) {
        ++number;
        Row row(fields.size());
        for (pugi::xml_attribute attribute : node.attributes())
            if (const auto field = map.find(attribute.name()))
                row[*field] = fieldValue(attribute.value(), number, fields[*field], refuse);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::vector<Row> parseDataPacket(std::string_view bytes, const std::vector<FieldDef>& fields,
                                 std::string_view name) {
    return parseBytes(std::string(bytes), fields, name);
}

std::vector<Row> readDataPacket(const std::string& path, const std::vector<FieldDef>& fields) {
    return parseBytes(os::readFileBytes(path), fields, path);
}

} // namespace dataset
