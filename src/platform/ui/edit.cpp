#include "platform/ui/edit.h"

#include "platform/ui/utf8.h"

#include <algorithm>

namespace ui {

Edit::Edit(std::string name) : Edit(Kind::Edit, std::move(name)) {}

Edit::Edit(Kind kind, std::string name) : Control(kind, std::move(name)) {}

void Edit::setText(std::string text) {
    // The program's text puts the caret at the start, as a Windows edit does.
    selStart_ = 0;
    selLength_ = 0;
    Control::setText(std::move(text));
}

void Edit::select(int start, int length) {
    const int size = static_cast<int>(decodeUtf8(text()).size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (start == selStart_ && length == selLength_)
        return;
    selStart_ = start;
    selLength_ = length;
    notify(Property::Selection);
}

void Edit::selectAll() {
    select(0, static_cast<int>(decodeUtf8(text()).size()));
}

std::string Edit::selectedText() const {
    return encodeUtf8(decodeUtf8(text()).substr(selStart_, selLength_));
}

bool Edit::defaultKeyPress(char32_t key) {
    if (key == 8) {
        if (readOnly())
            return true;
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        replaceSelection(U"");
        return true;
    }
    if (key < 32)
        return false;
    if (readOnly() || !acceptsCharacter(key))
        return true;
    if (charCase_ == CharCase::Upper && key >= U'a' && key <= U'z')
        key = key - U'a' + U'A';
    const int size = static_cast<int>(decodeUtf8(text()).size());
    if (maxLength_ > 0 && size - selLength_ + 1 > maxLength_)
        return true;
    replaceSelection(std::u32string(1, key));
    return true;
}

bool Edit::acceptsCharacter(char32_t) const {
    return true;
}

void Edit::textChanged() {
    fireChange();
}

void Edit::replaceSelection(const std::u32string& replacement) {
    std::u32string characters = decodeUtf8(text());
    characters.replace(selStart_, selLength_, replacement);
    selStart_ += static_cast<int>(replacement.size());
    selLength_ = 0;
    notify(Property::Selection);
    Control::setText(encodeUtf8(characters));
}

void Edit::focusEntering(bool byMouse) {
    if (!byMouse)
        selectAll();
}

} // namespace ui
