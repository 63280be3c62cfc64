#include "platform/dataset/row_table.h"

#include <cstdint>
#include <cstring>

namespace dataset {
namespace {

enum Tag : char { kEmpty, kInteger, kDouble, kText };

template <typename Number> void appendBytes(std::string& block, Number number) {
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    block.append(bytes, sizeof number);
}

template <typename Number> Number readBytes(const std::string& block, std::size_t& at) {
    Number number;
    std::memcpy(&number, block.data() + at, sizeof number);
    at += sizeof number;
    return number;
}

// Lengths below 128 take one byte, as almost every text of a list does.
void appendLength(std::string& block, std::size_t length) {
    for (; length >= 0x80; length >>= 7)
        block += static_cast<char>(0x80 | (length & 0x7F));
    block += static_cast<char>(length);
}

std::size_t readLength(const std::string& block, std::size_t& at) {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(block[at++]);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return length;
    }
}

std::string encoded(const Row& row) {
    std::string block;
    block.reserve(row.size() * (1 + sizeof(double)));
    for (const Value& value : row) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            block += kInteger;
            appendBytes(block, *number);
        } else if (const auto* number = std::get_if<double>(&value)) {
            block += kDouble;
            appendBytes(block, *number);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            block += kText;
            appendLength(block, text->size());
            block += *text;
        } else {
            block += kEmpty;
        }
    }
    block.shrink_to_fit();
    return block;
}

// The value at `at`, which then stands after it.
Value decoded(const std::string& block, std::size_t& at) {
    switch (block[at++]) {
    case kInteger:
        return readBytes<std::int32_t>(block, at);
    case kDouble:
        return readBytes<double>(block, at);
    case kText: {
        const std::size_t length = readLength(block, at);
        at += length;
        return block.substr(at - length, length);
    }
    default:
        return std::monostate{};
    }
}

// Moves `at` past the value there.
void skip(const std::string& block, std::size_t& at) {
    switch (block[at++]) {
    case kInteger:
        at += sizeof(std::int32_t);
        break;
    case kDouble:
        at += sizeof(double);
        break;
    case kText:
        at += readLength(block, at);
        break;
    default:
        break;
    }
}

} // namespace

RowTable::RowTable(const std::vector<Row>& rows) {
    rows_.reserve(rows.size());
    for (const Row& row : rows)
        push_back(row);
}

Row RowTable::operator[](std::size_t row) const {
    const std::string& block = rows_.at(row);
    std::size_t count = 0;
    for (std::size_t at = 0; at < block.size(); ++count)
        skip(block, at);
    Row values;
    values.reserve(count);
    for (std::size_t at = 0; at < block.size();)
        values.push_back(decoded(block, at));
    return values;
}

Value RowTable::value(std::size_t row, std::size_t field) const {
    const std::string& block = rows_.at(row);
    std::size_t at = 0;
    for (std::size_t f = 0; f < field && at < block.size(); ++f)
        skip(block, at);
    return at < block.size() ? decoded(block, at) : Value{};
}

void RowTable::push_back(const Row& row) {
    rows_.push_back(encoded(row));
}

void RowTable::assign(std::size_t row, const Row& values) {
    rows_.at(row) = encoded(values);
}

void RowTable::erase(std::size_t row) {
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

RowTable::operator std::vector<Row>() const {
    std::vector<Row> rows;
    rows.reserve(size());
    for (std::size_t r = 0; r < size(); ++r)
        rows.push_back((*this)[r]);
    return rows;
}

bool operator==(const RowTable& a, const RowTable& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t r = 0; r < a.size(); ++r)
        if (a.rows_[r] != b.rows_[r] && a[r] != b[r])
            return false;
    return true;
}

} // namespace dataset
