/*
 * Keeps typed rows in memory behind a cursor and lets one row at a time be changed through a
 * buffer. append and edit fill buffer_, store checks a value and fits it to its field, and post
 * writes the buffer to rows_ and reports it, while cancel drops it. Moving the cursor or starting
 * an append posts pending changes first; replacing or emptying the rows discards them. The current
 * row is read from the buffer while editing and otherwise from a one-row cache, which must be
 * reset (cachedRow_ = -1) whenever rows_ changes.
 */
#include "platform/dataset/client_dataset.h"

#include "platform/error.h"
#include "platform/ui/number_format.h"
#include "platform/ui/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dataset {
namespace {

[[noreturn]] void databaseError(const std::string& message) {
    throw platform::Error("EDatabaseError", message);
}

// Both ranges carry their end, so names of different lengths compare unequal. The casts matter
// because tolower is undefined for a negative char, such as a UTF-8 byte where char is signed.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The match is exact: a whole number does not fit a Float field. An empty value fits no type here,
// so callers let it through beforehand.
bool fitsType(FieldType type, const Value& value) {
    switch (type) {
    case FieldType::Integer:
        return std::holds_alternative<std::int32_t>(value);
    case FieldType::Float:
        return std::holds_alternative<double>(value);
    case FieldType::Text:
        return std::holds_alternative<std::string>(value);
    }
    return false;
}

/// A double in its shortest form that reads back, with the decimal comma.
std::string shortestDouble(double value) {
    char buffer[32];
    // The shortest form of a double fits in 32 bytes, so the error code is not looked at. 0.5
    // gives "0,5" and 1.5e300 gives "1,5e+300".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// A value as a message quotes it.
std::string asShown(const Value& value) {
    if (auto* text = std::get_if<std::string>(&value))
        return *text;
    if (auto* number = std::get_if<std::int32_t>(&value))
        return std::to_string(*number);
    if (auto* number = std::get_if<double>(&value))
        return shortestDouble(*number);
    return {};
}

// The bytes of a text, 0 for any other value: what cutting a text to its field changes.
std::size_t valueBytes(const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? text->size() : 0;
}

} // namespace

std::string cutToSize(std::string text, int size) {
    // A character takes at least one byte, so a text with no more bytes than `size` needs no
    // decoding. A four-letter word with two accented letters has 6 bytes: at size 4 it is decoded,
    // counted and returned whole.
    if (size <= 0 || text.size() <= static_cast<std::size_t>(size))
        return text;
    const std::u32string characters = ui::decodeUtf8(text);
    if (characters.size() <= static_cast<std::size_t>(size))
        return text;
    return ui::encodeUtf8(std::u32string_view(characters).substr(0, size));
}

Value valueFromText(const FieldDef& def, std::string_view text) {
    if (text.empty())
        return std::monostate{};
    const std::string quoted = "'" + std::string(text) + "'";
    switch (def.type) {
    case FieldType::Integer: {
        std::int32_t number = 0;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // from_chars does not accept a leading "+", so it is skipped by hand.
        const bool plus = *first == '+';
        if (plus)
            ++first;
        // Stopping before the end refuses "12x", and a number out of range, such as 2147483648, is
        // an error instead of wrapping round.
        const auto [end, error] = std::from_chars(first, last, number);
        // from_chars reads the "-" of "+-5": one sign only.
        if (error != std::errc() || end != last || first == last || (plus && *first == '-'))
            throw platform::Error("EConvertError", quoted + " is not a valid integer value");
        return number;
    }
    case FieldType::Float: {
        const auto number = ui::parseDecimalComma(text);
        if (!number || !std::isfinite(*number))
            throw platform::Error("EConvertError", quoted + " is not a valid floating point value");
        return *number;
    }
    case FieldType::Text:
        return cutToSize(std::string(text), def.size);
    }
    return std::monostate{};
}

ClientDataSet::ClientDataSet(std::vector<FieldDef> fields) : fields_(std::move(fields)) {}

int ClientDataSet::fieldIndex(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i)
        if (sameName(fields_[i].name, name))
            return i;
    databaseError("Field '" + std::string(name) + "' not found");
}

Value ClientDataSet::fitted(int field, Value value) const {
    const FieldDef& def = fields_[field];
    if (std::holds_alternative<std::monostate>(value))
        return value;
    if (!fitsType(def.type, value))
        databaseError("Field '" + def.name + "': a value of another type");
    if (auto* text = std::get_if<std::string>(&value))
        *text = cutToSize(std::move(*text), def.size);
    return value;
}

void ClientDataSet::replaceRows(RowTable rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Only the parameter and this copy are touched in the loop; the members change after the
        // last row has passed, so a throw leaves the dataset as it was.
        Row row = rows[r];
        if (row.size() != fields_.size())
            databaseError("Row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                          " values for " + std::to_string(fields_.size()) + " fields");
        bool cut = false;
        for (int f = 0; f < static_cast<int>(fields_.size()); ++f) {
            try {
                // Moved in and back: fitting copies nothing.
                const std::size_t before = valueBytes(row[f]);
                row[f] = fitted(f, std::move(row[f]));
                cut = cut || valueBytes(row[f]) != before;
            } catch (const platform::Error& error) {
                databaseError("Row " + std::to_string(r + 1) + ": " + error.what());
            }
        }
        // Only a row with a shortened text is written back. Comparing byte counts is enough, since
        // cutting can only remove bytes.
        if (cut)
            rows.assign(r, row);
    }
    state_ = State::Browse;
    rows_ = std::move(rows);
    cachedRow_ = -1;
    current_ = 0;
    eof_ = false;
    changed();
}

void ClientDataSet::emptyDataSet() {
    state_ = State::Browse;
    rows_.clear();
    cachedRow_ = -1;
    current_ = 0;
    eof_ = false;
    changed();
}

void ClientDataSet::first() {
    post();
    current_ = 0;
    eof_ = false;
    changed();
}

void ClientDataSet::next() {
    // Posting an appended row makes it the last and current one, so the test below then finds no
    // next row. eof_ is set after the post because post clears it.
    post();
    if (current_ + 1 < recordCount()) {
        ++current_;
        changed();
    } else {
        eof_ = true;
    }
}

void ClientDataSet::append() {
    post();
    // The new row lives only in the buffer: recordCount and current_ stay as they are until post.
    buffer_.assign(fields_.size(), std::monostate{});
    state_ = State::Insert;
}

void ClientDataSet::edit() {
    // An edit or append already under way keeps its buffer, so calling edit again loses nothing.
    if (state_ != State::Browse)
        return;
    if (rows_.empty())
        databaseError("Cannot perform this operation on an empty dataset");
    buffer_ = rows_[current_];
    state_ = State::Edit;
}

void ClientDataSet::post() {
    if (state_ == State::Browse)
        return;
    if (state_ == State::Insert) {
        rows_.push_back(buffer_);
        current_ = recordCount() - 1;
    } else {
        rows_.assign(current_, buffer_);
    }
    // The row just written may be the cached one under the same index, which the comparison in
    // currentValues could not tell.
    cachedRow_ = -1;
    // Buffer and state are reset before the listeners run, so one that moves the cursor finds
    // browse mode and does not store the row a second time.
    buffer_.clear();
    state_ = State::Browse;
    eof_ = false;
    changed();
    postListeners_.call();
}

// append never moved the cursor, so dropping a new row leaves the earlier row current.
void ClientDataSet::cancel() {
    buffer_.clear();
    state_ = State::Browse;
}

void ClientDataSet::deleteRecord() {
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (rows_.empty())
        databaseError("Cannot perform this operation on an empty dataset");
    cancel();
    rows_.erase(current_);
    cachedRow_ = -1;
    // The next row slides into the deleted one's index. Deleting the last of 3 rows (index 2)
    // leaves 2, so the cursor falls back to 1; with no rows left it is 0.
    current_ = std::clamp(current_, 0, std::max(0, recordCount() - 1));
    eof_ = false;
    changed();
}

// The reference points into the buffer or the cache, so it must not be kept across a post, a
// cancel or a read after the cursor has moved.
const Row& ClientDataSet::currentValues() const {
    if (state_ != State::Browse)
        return buffer_;
    if (rows_.empty())
        databaseError("Cannot perform this operation on an empty dataset");
    if (cachedRow_ != current_) {
        cached_ = rows_[current_];
        cachedRow_ = current_;
    }
    return cached_;
}

const Value& ClientDataSet::value(std::string_view field) const {
    const int index = fieldIndex(field);
    return currentValues()[index];
}

bool ClientDataSet::isNull(std::string_view field) const {
    return std::holds_alternative<std::monostate>(value(field));
}

std::int32_t ClientDataSet::asInteger(std::string_view field) const {
    const Value& v = value(field);
    if (std::holds_alternative<std::monostate>(v))
        return 0;
    if (auto* number = std::get_if<std::int32_t>(&v))
        return *number;
    databaseError("Field '" + std::string(field) + "' is not an integer field");
}

double ClientDataSet::asFloat(std::string_view field) const {
    const Value& v = value(field);
    if (auto* number = std::get_if<double>(&v))
        return *number;
    if (auto* number = std::get_if<std::int32_t>(&v))
        return *number;
    if (std::holds_alternative<std::monostate>(v))
        return 0;
    databaseError("Field '" + std::string(field) + "' is not a number field");
}

std::string ClientDataSet::asString(std::string_view field) const {
    return asShown(value(field));
}

void ClientDataSet::setValue(std::string_view field, Value value) {
    const int index = fieldIndex(field);
    // Taken before the move below, which may leave `value` without its text.
    const std::string shown = asShown(value);
    store(index, std::move(value), shown);
}

void ClientDataSet::store(int field, Value value, std::string_view shown) {
    if (state_ == State::Browse)
        databaseError("Dataset not in edit or insert mode");
    // A null answer from the check accepts the value. It runs before fitted, so it judges the full
    // text and not the cut one.
    if (check_ && !std::holds_alternative<std::monostate>(value))
        if (const char* why = check_(static_cast<std::size_t>(field), value)) {
            // Half a row would be posted by whatever comes next.
            cancel();
            databaseError("'" + std::string(shown) + "' " + why + " (field " + fields_[field].name +
                          ")");
        }
    buffer_[field] = fitted(field, std::move(value));
}

void ClientDataSet::setDisplayFormat(std::string_view field, std::string pattern) {
    displayFormats_[fieldIndex(field)] = std::move(pattern);
    changed();
}

std::vector<std::string> ClientDataSet::fieldNames() const {
    std::vector<std::string> names;
    for (const FieldDef& def : fields_)
        names.push_back(def.name);
    return names;
}

std::string ClientDataSet::displayText(int field, const Value& value) const {
    if (auto* text = std::get_if<std::string>(&value))
        return *text;
    if (auto* number = std::get_if<std::int32_t>(&value))
        return std::to_string(*number);
    if (auto* number = std::get_if<double>(&value)) {
        const auto format = displayFormats_.find(field);
        if (format == displayFormats_.end() || format->second.empty())
            return shortestDouble(*number);
        return ui::formatFloat(format->second, *number);
    }
    return {};
}

std::string ClientDataSet::cellText(int row, std::string_view field) const {
    if (row < 0 || row >= recordCount())
        databaseError("No row " + std::to_string(row + 1) + " in " + std::to_string(recordCount()) +
                      " rows");
    const int index = fieldIndex(field);
    // Only an edited row shows its buffer. A row being appended is not counted yet, so no index
    // reaches it.
    const bool editing = state_ != State::Browse && row == current_ && state_ == State::Edit;
    return displayText(index, editing ? buffer_[index] : rows_.value(row, index));
}

void ClientDataSet::editCell(int row, std::string_view field, const std::string& text) {
    // Checked here because setCurrentRow clamps: index 7 of 3 rows would otherwise edit the last
    // row.
    if (row < 0 || row >= recordCount())
        databaseError("No row " + std::to_string(row + 1) + " in " + std::to_string(recordCount()) +
                      " rows");
    const int index = fieldIndex(field);
    // Read uncut: the check sees what the clerk typed, and storing cuts it.
    Value typed = valueFromText({.type = fields_[index].type}, text);
    // The text has been read by now, so a bad number throws before the cursor moves or a pending
    // edit is posted.
    setCurrentRow(row);
    edit();
    store(index, std::move(typed), text);
    post();
}

void ClientDataSet::setCurrentRow(int row) {
    if (rows_.empty())
        return;
    const int clamped = std::clamp(row, 0, recordCount() - 1);
    // Choosing the current row again keeps an open edit open. After eof the call goes on, so that
    // eof_ is cleared even when the row stays the same.
    if (clamped == current_ && !eof_)
        return;
    post();
    current_ = clamped;
    eof_ = false;
    changed();
}

} // namespace dataset
