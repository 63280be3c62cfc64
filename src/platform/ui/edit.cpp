/*
 * Keeps a UTF-8 text with a selection counted in characters and applies the clerk's keystrokes to
 * it. Typing and Backspace both end in replaceSelection, which turns character positions into byte
 * offsets, swaps the bytes and then tells listeners and onChange. The cached count and position
 * hold for one text version only, so the code that reads them calls refreshCache first.
 */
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

void Edit::refreshCache() const {
    if (cachedVersion_ == textVersion())
        return;
    const std::string& characters = text();
    int count = 0;
    for (std::size_t at = 0; at < characters.size(); at += characterBytes(characters, at))
        ++count;
    cachedVersion_ = textVersion();
    cachedCount_ = count;
    cachedChar_ = 0;
    cachedByte_ = 0;
}

int Edit::characterCount() const {
    refreshCache();
    return cachedCount_;
}

std::size_t Edit::byteOffset(int index) const {
    refreshCache();
    // The walk only goes forward, since characters differ in byte length; an index before the
    // cached one starts again at 0.
    if (index < cachedChar_) {
        cachedChar_ = 0;
        cachedByte_ = 0;
    }
    const std::string& characters = text();
    for (; cachedChar_ < index; ++cachedChar_)
        cachedByte_ += characterBytes(characters, cachedByte_);
    return cachedByte_;
}

void Edit::select(int start, int length) {
    const int size = characterCount();
    start = std::clamp(start, 0, size);
    // Start is clamped first, because the room left for the length depends on it: in 5 characters,
    // select(3, 9) selects 2.
    length = std::clamp(length, 0, size - start);
    if (start == selStart_ && length == selLength_)
        return;
    selStart_ = start;
    selLength_ = length;
    notify(Property::Selection);
}

void Edit::selectAll() {
    select(0, characterCount());
}

std::string Edit::selectedText() const {
    const std::size_t start = byteOffset(selStart_);
    return text().substr(start, byteOffset(selStart_ + selLength_) - start);
}

bool Edit::defaultKeyPress(char32_t key) {
    if (key == 8) {
        if (readOnly())
            return true;
        // With nothing selected, the character before the caret becomes the selection: in "abc"
        // with the caret at 2, "b" is removed and the caret ends at 1.
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        replaceSelection("");
        return true;
    }
    if (key < 32)
        return false;
    if (readOnly() || !acceptsCharacter(key))
        return true;
    if (charCase_ == CharCase::Upper && key >= U'a' && key <= U'z')
        key = key - U'a' + U'A';
    // The selected characters make room: with a limit of 5 and 5 characters, a key is refused, but
    // with 2 of them selected the result is 4 and fits.
    if (maxLength_ > 0 && characterCount() - selLength_ + 1 > maxLength_)
        return true;
    replaceSelection(encodeUtf8(std::u32string(1, key)));
    return true;
}

bool Edit::acceptsCharacter(char32_t) const {
    return true;
}

void Edit::textChanged() {
    fireChange();
}

void Edit::replaceSelection(std::string_view replacement) {
    // Both offsets and the new count come from the old selection and text, so they are worked out
    // before either changes.
    const std::size_t start = byteOffset(selStart_);
    const std::size_t removed = byteOffset(selStart_ + selLength_) - start;
    const int typed = static_cast<int>(decodeUtf8(replacement).size());
    const int count = characterCount() - selLength_ + typed;
    selStart_ += typed;
    selLength_ = 0;
    notify(Property::Selection);
    if (text().compare(start, removed, replacement) == 0)
        return; // the same text: no change, as setText would see it
    storeTextPart(start, removed, replacement);
    // The caret stands right after what was typed: the next keystroke starts from there.
    cachedVersion_ = textVersion();
    // Typing a two-byte letter after the "a" of "abc" gives count 4, character 2 and byte 3
    // without a rescan.
    cachedCount_ = count;
    cachedChar_ = selStart_;
    cachedByte_ = start + replacement.size();
    notify(Property::Text);
    textChanged();
}

void Edit::focusEntering(bool byMouse) {
    if (!byMouse)
        selectAll();
}

} // namespace ui
