#include "platform/dataset/ascii_case.h"
#include "platform/dataset/data_packet.h"
#include "platform/error.h"
#include "platform/os/cp1252.h"
#include "platform/os/text_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace dataset {

namespace {

// Rows are appended inserted, and a list is never merged into an original, so every row of a
// written packet is a new row: RowState 4, and in the change log its record number, no
// original record (0) and the kind 4 (inserted).
constexpr std::string_view kInsertedRowState = "4";
constexpr std::string_view kInsertedChange = " 0 4";
// The most bytes one character takes in UTF-8.
constexpr int kMaxUtf8Bytes = 4;
constexpr size_t kChunk = 65536;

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

// The packet's text, handed on a piece at a time.
class Output {
public:
    explicit Output(std::function<void(std::string_view)> flush) : flush_(std::move(flush)) {
        buffer_.reserve(kChunk + 1024);
    }

    Output& operator<<(std::string_view text) {
        buffer_ += text;
        if (buffer_.size() >= kChunk)
            flush();
        return *this;
    }

    /// ` name="value"`, the value escaped so that it reads back exactly: line breaks and tabs as
    /// references, which attribute normalization leaves alone.
    void attribute(std::string_view name, std::string_view value) {
        *this << " " << name << "=\"";
        for (const char c : value) {
            switch (c) {
            case '"':
                buffer_ += "&quot;";
                break;
            case '&':
                buffer_ += "&amp;";
                break;
            case '<':
                buffer_ += "&lt;";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    buffer_ += "&#" + std::to_string(static_cast<int>(c)) + ";";
                else
                    buffer_ += c;
            }
        }
        *this << "\"";
    }

    void flush() {
        flush_(buffer_);
        buffer_.clear();
    }

private:
    std::function<void(std::string_view)> flush_;
    std::string buffer_;
};

void writeMetadata(Output& out, const std::vector<FieldDef>& fields, size_t rows) {
    out << "<METADATA><FIELDS>";
    for (const FieldDef& field : fields) {
        out << "<FIELD";
        out.attribute("attrname", field.name);
        out.attribute("fieldtype", fieldTypeName(field.type));
        if (field.type == FieldType::Text)
            out.attribute("WIDTH", std::to_string(field.size * kMaxUtf8Bytes));
        out << "/>";
    }
    out << "</FIELDS><PARAMS";
    if (rows > 0) {
        out << " CHANGE_LOG=\"";
        for (size_t r = 1; r <= rows; ++r)
            out << (r > 1 ? " " : "") << std::to_string(r) << kInsertedChange;
        out << "\"";
    }
    out << "/></METADATA>";
}

// True when XML 1.0 can carry the text: of the control characters only tab, line feed and
// carriage return, and neither U+FFFE nor U+FFFF; no document may hold the others, even as
// references, and readers refuse a file that does.
bool xmlCanHold(std::string_view text) {
    const auto forbidden = [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
    };
    return std::ranges::none_of(text, forbidden) &&
           text.find("\xEF\xBF\xBE") == std::string_view::npos &&
           text.find("\xEF\xBF\xBF") == std::string_view::npos;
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
        // Bytes that are not UTF-8 would make the whole file read as Windows-1252.
        if (!xmlCanHold(text) || !os::isValidUtf8(text))
            refuseValue(row, field,
                        "the text is not UTF-8 or holds a character XML cannot (a control "
                        "character other than tab and line breaks, U+FFFE, U+FFFF)");
    } else {
        refuseValue(row, field, "the value does not have the field's type");
    }
    return true;
}

void writeRows(Output& out, const std::vector<FieldDef>& fields, const RowTable& rows) {
    std::string text;
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row row = rows[r];
        if (row.size() != fields.size())
            refuse("row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                   " values for " + std::to_string(fields.size()) + " fields");
        out << "<ROW";
        out.attribute("RowState", kInsertedRowState);
        for (size_t f = 0; f < fields.size(); ++f)
            if (attributeText(row[f], fields[f], r, text))
                out.attribute(fields[f].name, text);
        out << "/>";
    }
}

void writePacket(Output& out, const std::vector<FieldDef>& fields, const RowTable& rows) {
    checkFieldNames(fields);
    out << R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0">)";
    writeMetadata(out, fields, rows.size());
    out << "<ROWDATA>";
    writeRows(out, fields, rows);
    out << "</ROWDATA></DATAPACKET>";
    out.flush();
}

} // namespace

std::string formatDataPacket(const std::vector<FieldDef>& fields, const RowTable& rows) {
    std::string text;
    Output out([&](std::string_view piece) { text += piece; });
    writePacket(out, fields, rows);
    return text;
}

void writeDataPacket(const std::string& path, const std::vector<FieldDef>& fields,
                     const RowTable& rows) {
    // Checked before the file is touched, so a refusal leaves no trace.
    checkFieldNames(fields);
    os::FileReplacement file(path);
    Output out([&](std::string_view piece) { file.write(piece); });
    writePacket(out, fields, rows);
    file.commit();
}

} // namespace dataset
