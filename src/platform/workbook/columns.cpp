/*
 * Converts between column letters and numbers counted from 1, a base-26 notation whose digits run
 * from 1 to 26 with no zero.
 */
#include "platform/workbook/columns.h"

#include "platform/workbook/limits.h"

namespace workbook {

int columnNumber(std::string_view letters) {
    if (letters.empty() || letters.size() > 3)
        return 0;
    int number = 0;
    for (char c : letters) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            return 0;
        number = number * 26 + (c - 'A' + 1);
    }
    return number <= kMaxColumns ? number : 0;
}

std::string columnLetters(int number) {
    std::string letters;
    // Taking 1 off first makes Z a digit: 52 gives Z, then 51 / 26 = 1 gives A, so "AZ".
    for (; number > 0; number = (number - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (number - 1) % 26));
    return letters;
}

} // namespace workbook
