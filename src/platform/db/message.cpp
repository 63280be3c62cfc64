/*
 * Converts between the engine's raw message buffers and Value. For output, describeColumns copies
 * the metadata into Column records, and readColumn then uses their offsets to take one value at a
 * time out of a row's buffer. For input, writeParameters derives a layout from the values
 * themselves and fills a buffer to match it. Both directions use the same day and time units, so a
 * date or time read from a column can be sent back as a parameter.
 */
#include "platform/db/message.h"

#include "platform/error.h"

#include <cmath>
#include <cstring>

namespace db::fb {
namespace {

using Firebird::IMessageMetadata;

// The engine counts days from 17 November 1858; the os dates from 1 January 1970.
constexpr long kEngineDayOfUnixEpoch = 40587;
constexpr unsigned kTimeUnitsPerMillisecond = 10; // ISC_TIME counts 1/10 000 s
constexpr unsigned kUtf8 = 4;                     // the engine's character set number
constexpr size_t kLongestText = 32765;            // the longest VARCHAR the engine takes

// Copies the bytes instead of casting the pointer, since a typed read straight from a byte buffer
// would break the language's aliasing and alignment rules.
template <class T> T load(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The number of bytes written is the size of T, so callers name T: a null flag left to deduction
// would be an int and overwrite bytes beyond its ISC_SHORT.
template <class T> void store(unsigned char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

// Day 40587 becomes 0, which is 1 January 1970; earlier days come out negative.
os::Date dateOf(ISC_DATE days) {
    return os::Date::fromDaysSinceEpoch(static_cast<long>(days) - kEngineDayOfUnixEpoch);
}

ISC_DATE engineDate(os::Date date) {
    return static_cast<ISC_DATE>(date.daysSinceEpoch() + kEngineDayOfUnixEpoch);
}

// Whole division drops anything finer than a millisecond: 452967895 units become 45296789 ms,
// which is 12:34:56.789.
os::TimeOfDay timeOf(ISC_TIME units) {
    unsigned milliseconds = units / kTimeUnitsPerMillisecond;
    return os::TimeOfDay{
        static_cast<int>(milliseconds / 3600000), static_cast<int>(milliseconds / 60000 % 60),
        static_cast<int>(milliseconds / 1000 % 60), static_cast<int>(milliseconds % 1000)};
}

// Expects fields within one day; the largest, 23:59:59.999, gives 863999990 units and fits 32
// bits.
ISC_TIME engineTime(os::TimeOfDay time) {
    unsigned milliseconds = ((time.hour * 60 + time.minute) * 60 + time.second) * 1000u +
                            static_cast<unsigned>(time.millisecond);
    return milliseconds * kTimeUnitsPerMillisecond;
}

// The engine stores a decimal as a whole number with a negative scale: 12345 with scale -2 is
// divided by 100 and gives 123.45. Scale 0 stays an integer, so all 64 bits are kept.
Value scaled(std::int64_t whole, int scale) {
    if (scale == 0)
        return whole;
    return static_cast<double>(whole) / std::pow(10.0, -scale);
}

// Only trailing spaces go, counted in bytes; a text of nothing but spaces becomes an empty string.
std::string withoutPadding(const unsigned char* text, unsigned length) {
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return std::string(reinterpret_cast<const char*>(text), length);
}

} // namespace

std::vector<Column> describeColumns(IMessageMetadata* metadata) {
    Status status;
    std::vector<Column> columns(metadata->getCount(&status));
    for (unsigned i = 0; i < columns.size(); ++i) {
        Column& column = columns[i];
        const char* alias = metadata->getAlias(&status, i);
        // An expression may have no alias, and the alias may come as null or as an empty text;
        // both fall back to the field name.
        column.name = alias && *alias ? alias : metadata->getField(&status, i);
        column.type = metadata->getType(&status, i);
        column.length = metadata->getLength(&status, i);
        column.scale = metadata->getScale(&status, i);
        column.offset = metadata->getOffset(&status, i);
        column.nullOffset = metadata->getNullOffset(&status, i);
    }
    return columns;
}

Value readColumn(const Column& column, const unsigned char* buffer) {
    // The null flag is tested before the data, whose bytes mean nothing for a null. Any value but
    // 0 counts as null.
    if (load<ISC_SHORT>(buffer + column.nullOffset) != 0)
        return {};
    const unsigned char* data = buffer + column.offset;
    switch (column.type) {
    case SQL_SHORT:
        return scaled(load<ISC_SHORT>(data), column.scale);
    case SQL_LONG:
        return scaled(load<ISC_LONG>(data), column.scale);
    case SQL_INT64:
        return scaled(load<ISC_INT64>(data), column.scale);
    case SQL_FLOAT:
        return static_cast<double>(load<float>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return load<double>(data);
    case SQL_BOOLEAN:
        // Value has no boolean alternative, so true and false become the integers 1 and 0.
        return static_cast<std::int64_t>(load<FB_BOOLEAN>(data) != 0);
    case SQL_TEXT:
        return withoutPadding(data, column.length);
    case SQL_VARYING:
        // A VARCHAR starts with its own two-byte length and the text follows it. Its trailing
        // spaces belong to the value and stay, unlike those of a CHAR above.
        return std::string(reinterpret_cast<const char*>(data) + sizeof(ISC_USHORT),
                           load<ISC_USHORT>(data));
    case SQL_TYPE_DATE:
        return dateOf(load<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return timeOf(load<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        auto stamp = load<ISC_TIMESTAMP>(data);
        return os::DateTime{dateOf(stamp.timestamp_date), timeOf(stamp.timestamp_time)};
    }
    case SQL_NULL:
        return {};
    default:
        throw platform::Error("EIBClientError", "Column '" + column.name + "' has type " +
                                                    std::to_string(column.type) +
                                                    ", which cannot be read");
    }
}

// Works in two passes, because the offsets depend on the length of each text: the first sets types
// and lengths in the builder, the second writes the data at the offsets of the finished metadata.
// The pointers must not be null and are used only during the call.
InputMessage writeParameters(IMessageMetadata* declared, const std::vector<const Value*>& values) {
    Status status;
    Ref<Firebird::IMetadataBuilder> builder(declared->getBuilder(&status));
    for (unsigned i = 0; i < values.size(); ++i) {
        const Value& value = *values[i];
        if (db::isNull(value))
            continue;
        struct Layout {
            unsigned type;
            unsigned length;
        };
        // Indexed by value.index(), so the rows must stand in the order of Value's alternatives; a
        // new alternative needs its row at the same place.
        static const Layout layouts[] = {
            {SQL_NULL, 0},
            {SQL_INT64, sizeof(ISC_INT64)},
            {SQL_DOUBLE, sizeof(double)},
            {SQL_VARYING, 0},
            {SQL_TYPE_DATE, sizeof(ISC_DATE)},
            {SQL_TYPE_TIME, sizeof(ISC_TIME)},
            {SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP)},
        };
        Layout layout = layouts[value.index()];
        if (auto* text = std::get_if<std::string>(&value)) {
            if (text->size() > kLongestText)
                throw platform::Error("EDatabaseError", "A text parameter is longer than " +
                                                            std::to_string(kLongestText) +
                                                            " bytes");
            // The length is in bytes, not letters: "ação" in UTF-8 takes 6.
            layout.length = static_cast<unsigned>(text->size());
        }
        builder->setType(&status, i, layout.type);
        builder->setLength(&status, i, layout.length);
        // The builder starts from the declared metadata, so a declared scale would remain: with -2
        // the integer 5 would be taken as 0.05.
        builder->setScale(&status, i, 0);
        builder->setSubType(&status, i, 0);
        builder->setCharSet(&status, i, layout.type == SQL_VARYING ? kUtf8 : 0);
    }

    InputMessage message;
    message.metadata = Ref<IMessageMetadata>(builder->getMetadata(&status));
    IMessageMetadata* metadata = message.metadata.get();
    // Zero filling gives the data of nulls and the gaps between fields defined bytes.
    message.buffer.assign(metadata->getMessageLength(&status), 0);
    for (unsigned i = 0; i < values.size(); ++i) {
        const Value& value = *values[i];
        unsigned char* data = message.buffer.data() + metadata->getOffset(&status, i);
        store<ISC_SHORT>(message.buffer.data() + metadata->getNullOffset(&status, i),
                         db::isNull(value) ? -1 : 0);
        if (auto* whole = std::get_if<std::int64_t>(&value)) {
            store<ISC_INT64>(data, *whole);
        } else if (auto* real = std::get_if<double>(&value)) {
            store<double>(data, *real);
        } else if (auto* text = std::get_if<std::string>(&value)) {
            // The limit checked in the first pass keeps the size within these two bytes.
            store<ISC_USHORT>(data, static_cast<ISC_USHORT>(text->size()));
            std::memcpy(data + sizeof(ISC_USHORT), text->data(), text->size());
        } else if (auto* date = std::get_if<os::Date>(&value)) {
            store<ISC_DATE>(data, engineDate(*date));
        } else if (auto* time = std::get_if<os::TimeOfDay>(&value)) {
            store<ISC_TIME>(data, engineTime(*time));
        } else if (auto* moment = std::get_if<os::DateTime>(&value)) {
            store<ISC_TIMESTAMP>(data,
                                 ISC_TIMESTAMP{engineDate(moment->date), engineTime(moment->time)});
        }
    }
    return message;
}

} // namespace db::fb
