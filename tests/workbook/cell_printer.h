#pragma once

#include "platform/workbook/cell.h"

#include <ostream>

namespace workbook {

// How gtest shows a cell in a failure: empty, 12.5, date 45366.5 or "text".
inline void PrintTo(const Cell& cell, std::ostream* out) {
    if (cell.isEmpty())
        *out << "empty";
    else if (cell.isDate())
        *out << "date " << cell.number();
    else if (cell.isNumber())
        *out << cell.number();
    else
        *out << '"' << cell.text() << '"';
}

} // namespace workbook

namespace test {

// The cells the tests expect, written short.
inline workbook::Cell text(const char* value) {
    return workbook::Cell::ofText(value);
}
inline workbook::Cell number(double value) {
    return workbook::Cell::ofNumber(value);
}
inline workbook::Cell date(double serial) {
    return workbook::Cell::ofDate(serial);
}

} // namespace test
