#pragma once

#include "platform/workbook/cell.h"

#include <ostream>

namespace workbook {

// How gtest shows a cell in a failure: empty, 12.5 or "text".
inline void PrintTo(const Cell& cell, std::ostream* out) {
    if (cell.isEmpty())
        *out << "empty";
    else if (cell.isNumber())
        *out << cell.number();
    else
        *out << '"' << cell.text() << '"';
}

} // namespace workbook
