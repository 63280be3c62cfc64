/*
 * Tells whether a number format shows a date or time, from its built-in number or by scanning its
 * code. The scan steps over literal parts and stops at the first date letter, elapsed-time bracket
 * or section end.
 */
#include "platform/workbook/number_format.h"

namespace workbook {

namespace {

bool isDatePart(char c) {
    switch (c) {
    case 'd':
    case 'D':
    case 'm':
    case 'M':
    case 'y':
    case 'Y':
    case 'h':
    case 'H':
    case 's':
    case 'S':
        return true;
    default:
        return false;
    }
}

// "[h]", "[mm]", "[ss]": elapsed time.
bool isElapsedTime(std::string_view inside) {
    if (inside.empty())
        return false;
    // Every letter must equal the first: "[hh]" passes, "[hm]" does not.
    for (const char c : inside)
        if (c != inside[0] ||
            (c != 'h' && c != 'H' && c != 'm' && c != 'M' && c != 's' && c != 'S'))
            return false;
    return true;
}

} // namespace

bool isDateTimeFormat(std::string_view code) {
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        // The first section ended without a date part; later ones are not looked at.
        if (c == ';')
            return false;
        if (c == '"') {
            const std::size_t close = code.find('"', at + 1);
            if (close == std::string_view::npos)
                return false;
            at = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            // Skips the next character too, so the d in "\d" is not taken for a day.
            ++at; // the character after them is shown as it is, or fills
        } else if (c == '[') {
            const std::size_t close = code.find(']', at + 1);
            if (close == std::string_view::npos)
                return false;
            if (isElapsedTime(code.substr(at + 1, close - at - 1)))
                return true;
            // Jumps past the whole bracket; otherwise the d in "[Red]" would count as a day.
            at = close;
        } else if (isDatePart(c)) {
            return true;
        }
    }
    return false;
}

bool isBuiltInDateTimeFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

bool isDateFormat(int id, std::string_view code) {
    return isBuiltInDateTimeFormat(id) || isDateTimeFormat(code);
}

} // namespace workbook
