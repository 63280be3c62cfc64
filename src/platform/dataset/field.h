#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace dataset {

/// The types a field of a client dataset can have.
enum class FieldType {
    Integer, ///< 32-bit whole number ("i4" in a data packet)
    Float,   ///< double ("r8")
    Text,    ///< text of at most `size` characters ("string" with WIDTH)
};

/// One field of a dataset: its name, type and, for texts, its size in characters.
struct FieldDef {
    std::string name{};
    FieldType type = FieldType::Text;
    int size = 0;

    bool operator==(const FieldDef&) const = default;
};

/// One field's value: empty (no value, which is not 0), a whole number, a double or a text
/// (UTF-8). A value always has the alternative of its field's type, or is empty.
using Value = std::variant<std::monostate, std::int32_t, double, std::string>;

/// One row: a value per field, in the order of the fields.
using Row = std::vector<Value>;

/// Why a value for field number `field` may not stand there, or null when it may.
using ValueCheck = std::function<const char*(std::size_t field, const Value& value)>;

} // namespace dataset
