#pragma once

// Internal to platform/db: laying values out in the engine's input and output messages.

#include "platform/db/firebird.h"
#include "platform/db/value.h"

#include <string>
#include <vector>

namespace db::fb {

/// Where one column of an output message lies and how it is stored.
struct Column {
    std::string name; ///< alias, or field name when the statement gives none
    unsigned type = 0;
    unsigned length = 0;
    int scale = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

/// The columns of an output message in order.
std::vector<Column> describeColumns(Firebird::IMessageMetadata* metadata);

/// One column's value read from an output message buffer; text is UTF-8 (the connection's
/// character set) and CHAR padding is dropped. Throws platform::Error ("EIBClientError")
/// for a column type the layer does not read (blobs, arrays).
Value readColumn(const Column& column, const unsigned char* buffer);

/// An input message: parameter values laid out in types of their own, which the engine
/// converts to the types the statement declares.
struct InputMessage {
    Ref<Firebird::IMessageMetadata> metadata;
    std::vector<unsigned char> buffer;
};

/// Lays out one value per parameter position. `declared` is the statement's own input
/// metadata; null values keep its type.
InputMessage writeParameters(Firebird::IMessageMetadata* declared,
                             const std::vector<const Value*>& values);

} // namespace db::fb
