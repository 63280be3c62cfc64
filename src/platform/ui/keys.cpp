/*
 * Maps characters to virtual key codes and back. The two functions are not inverses: "a" gives 65,
 * yet characterOfKey(65) gives 0, because only Backspace, Enter and Esc type a character by
 * themselves.
 */
#include "platform/ui/keys.h"

namespace ui {

int virtualKeyOf(char32_t character) {
    if (character >= U'0' && character <= U'9')
        return static_cast<int>(character);
    if (character >= U'A' && character <= U'Z')
        return static_cast<int>(character);
    // Both cases share one key: "b" becomes 98 - 97 + 65 = 66.
    if (character >= U'a' && character <= U'z')
        return static_cast<int>(character - U'a' + U'A');
    switch (character) {
    case U' ':
        return keys::Space;
    case U'.':
        return keys::Period;
    case U',':
        return keys::Comma;
    case U'-':
        return keys::Minus;
    case 8:
        return keys::Backspace;
    case 13:
        return keys::Enter;
    case 27:
        return keys::Escape;
    default:
        return 0;
    }
}

char32_t characterOfKey(int virtualKey) {
    switch (virtualKey) {
    case keys::Backspace:
    case keys::Enter:
    case keys::Escape:
        return static_cast<char32_t>(virtualKey);
    default:
        return 0;
    }
}

} // namespace ui
