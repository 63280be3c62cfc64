#include "platform/dataset/ascii_case.h"
#include "platform/dataset/data_packet.h"
#include "platform/error.h"
#include "platform/os/cp1252.h"
#include "platform/os/text_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace dataset {

namespace {

// Rows are appended inserted, and a list is never merged into an original, so every row of a
// written packet is a new row (RowState 4) and the packet needs no change log.
constexpr const char* kInsertedRowState = "4";

[[noreturn]] void refuse(const std::string& what) {
    throw platform::Error(kDataPacketError, "Cannot write the data packet: " + what);
}

[[noreturn]] void refuseValue(size_t row, const FieldDef& field, const std::string& what) {
    refuse("row " + std::to_string(row + 1) + ", field " + field.name + ": " + what);
}

bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Field names become attribute names of every ROW beside RowState, matched ignoring case when
// read, so they must be plain XML names that differ from each other and from RowState.
void checkFieldNames(const std::vector<FieldDef>& fields) {
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        const std::string& name = field->name;
        if (name.empty() || !isNameStart(name.front()) || !std::ranges::all_of(name, isNameChar))
            refuse("the field name \"" + name + "\" is not an XML name");
        if (equalIgnoringAsciiCase(name, "RowState") ||
            std::any_of(fields.begin(), field, [&](const FieldDef& earlier) {
                return equalIgnoringAsciiCase(earlier.name, name);
            }))
            refuse("the field name \"" + name + "\" is used twice");
    }
}

const char* fieldTypeName(FieldType type) {
    switch (type) {
    case FieldType::Integer:
        return "i4";
    case FieldType::Float:
        return "r8";
    case FieldType::Text:
        return "string";
    }
    return "string";
}

void appendMetadata(pugi::xml_node packet, const std::vector<FieldDef>& fields) {
    pugi::xml_node metadata = packet.append_child("METADATA");
    pugi::xml_node list = metadata.append_child("FIELDS");
    for (const FieldDef& field : fields) {
        pugi::xml_node node = list.append_child("FIELD");
        node.append_attribute("attrname").set_value(field.name.c_str());
        node.append_attribute("fieldtype").set_value(fieldTypeName(field.type));
        if (field.type == FieldType::Text)
            node.append_attribute("WIDTH").set_value(field.size);
    }
    metadata.append_child("PARAMS");
}

// The attribute text of a value; false when the value is empty.
bool attributeText(const Value& value, const FieldDef& field, size_t row, std::string& text) {
    if (std::holds_alternative<std::monostate>(value))
        return false;
    char buffer[32];
    if (field.type == FieldType::Integer && std::holds_alternative<std::int32_t>(value)) {
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int32_t>(value));
        text.assign(buffer, end.ptr);
    } else if (field.type == FieldType::Float && std::holds_alternative<double>(value)) {
        const double number = std::get<double>(value);
        if (!std::isfinite(number))
            refuseValue(row, field, "the value is not a finite number");
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, number);
        text.assign(buffer, end.ptr);
    } else if (field.type == FieldType::Text && std::holds_alternative<std::string>(value)) {
        text = std::get<std::string>(value);
        // A NUL cannot stand in XML, and bytes that are not UTF-8 would make the whole file
        // read as Windows-1252.
        if (text.find('\0') != std::string::npos || !os::isValidUtf8(text))
            refuseValue(row, field, "the text is not UTF-8 without NUL characters");
    } else {
        refuseValue(row, field, "the value does not have the field's type");
    }
    return true;
}

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override {
        out_.append(static_cast<const char*>(data), size);
    }

private:
    std::string& out_;
};

constexpr unsigned kFormat = pugi::format_raw | pugi::format_no_declaration;

// One ROW node is printed for every row, so a list of any length never stands whole in a
// document beside its text. Its attributes are rebuilt only when a row's non-empty fields differ
// from the row before; otherwise only their values change.
void printRows(StringWriter& writer, const std::vector<FieldDef>& fields,
               const std::vector<Row>& rows) {
    pugi::xml_document scratch;
    pugi::xml_node node = scratch.append_child("ROW");
    std::vector<bool> built, present(fields.size());
    std::vector<std::string> texts(fields.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (row.size() != fields.size())
            refuse("row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                   " values for " + std::to_string(fields.size()) + " fields");
        for (size_t f = 0; f < fields.size(); ++f)
            present[f] = attributeText(row[f], fields[f], r, texts[f]);
        if (present != built) {
            node.remove_attributes();
            node.append_attribute("RowState").set_value(kInsertedRowState);
            for (size_t f = 0; f < fields.size(); ++f)
                if (present[f])
                    node.append_attribute(fields[f].name.c_str());
            built = present;
        }
        pugi::xml_attribute attribute = node.first_attribute().next_attribute();
        for (size_t f = 0; f < fields.size(); ++f)
            if (present[f]) {
                attribute.set_value(texts[f].data(), texts[f].size());
                attribute = attribute.next_attribute();
            }
        node.print(writer, "", kFormat);
    }
}

} // namespace

std::string formatDataPacket(const std::vector<FieldDef>& fields, const std::vector<Row>& rows) {
    checkFieldNames(fields);
    std::string out;
    out.reserve(1024 + rows.size() * (16 + fields.size() * 24));
    StringWriter writer(out);
    pugi::xml_document head;
    pugi::xml_node declaration = head.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("standalone").set_value("yes");
    head.print(writer, "", pugi::format_raw);
    out += R"(<DATAPACKET Version="2.0">)";
    pugi::xml_document metadata;
    appendMetadata(metadata, fields);
    metadata.print(writer, "", kFormat);
    out += "<ROWDATA>";
    printRows(writer, fields, rows);
    out += "</ROWDATA></DATAPACKET>";
    return out;
}

void writeDataPacket(const std::string& path, const std::vector<FieldDef>& fields,
                     const std::vector<Row>& rows) {
    os::replaceFile(path, formatDataPacket(fields, rows));
}

} // namespace dataset
