/*
 * A whole number kept as the text of an edit, parsed on each read.
 */
#include "platform/ui/spin_edit.h"

#include <charconv>

namespace ui {

SpinEdit::SpinEdit(std::string name) : Edit(Kind::SpinEdit, std::move(name)) {
    storeText("0");
}

int SpinEdit::value() const {
    const std::string& shown = text();
    int value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // The whole text must be consumed: "12-3" stops at the minus and gives 0, not 12, as does a
    // number too large for int.
    if (error != std::errc() || end != shown.data() + shown.size())
        return 0;
    return value;
}

void SpinEdit::setValue(int value) {
    setText(std::to_string(value));
}

bool SpinEdit::acceptsCharacter(char32_t character) const {
    return (character >= U'0' && character <= U'9') || character == U'-';
}

} // namespace ui
