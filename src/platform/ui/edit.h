#pragma once

#include "platform/ui/control.h"

namespace ui {

/// How an edit changes the case of typed letters.
enum class CharCase { Normal, Upper };

/// A one-line text field. Setting the text puts the caret at the start with nothing
/// selected; typing replaces the selection; every change of the text fires onChange.
class Edit : public Control {
public:
    explicit Edit(std::string name);

    /// Sets the text with the caret at the start and nothing selected; onChange fires when
    /// the text changes.
    void setText(std::string text) override;

    /// Selection start and length in characters (not bytes).
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    /// Selects `length` characters from `start`; both are clamped to the text.
    void select(int start, int length);
    void selectAll();
    std::string selectedText() const;

    /// The most characters typing may enter; 0 means no limit. Text set by the program is
    /// not cut.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    CharCase charCase() const { return charCase_; }
    void setCharCase(CharCase charCase) { charCase_ = charCase; }

    /// Backspace deletes the selection or the character before the caret; a printable
    /// character replaces the selection (unless read-only, over the maximum length or refused
    /// by the kind). Enter and Esc are not used.
    bool defaultKeyPress(char32_t key) override;

protected:
    Edit(Kind kind, std::string name);
    /// Whether typing may enter this character; every character for a plain edit.
    virtual bool acceptsCharacter(char32_t character) const;
    void textChanged() override;
    /// Entered any way but by a click, the edit selects its whole text, so what the clerk
    /// types replaces it (the platform's auto-select).
    void focusEntering(bool byMouse) override;

private:
    void replaceSelection(std::string_view replacement);
    /// The number of characters of the text.
    int characterCount() const;
    /// The byte offset of character `index` (0 ≤ index ≤ characterCount()).
    std::size_t byteOffset(int index) const;
    /// Brings the facts below up to the current text when it changed.
    void refreshCache() const;

    // What is known of the text of textVersion() cachedVersion_: its length in characters and
    // where one character starts (the caret after typing), so a keystroke never rescans it.
    mutable std::uint64_t cachedVersion_ = ~std::uint64_t{0};
    mutable int cachedCount_ = 0;
    mutable int cachedChar_ = 0;
    mutable std::size_t cachedByte_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
    int maxLength_ = 0;
    CharCase charCase_ = CharCase::Normal;
};

} // namespace ui
