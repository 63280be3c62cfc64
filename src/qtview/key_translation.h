#pragma once

class QKeyEvent;

namespace qtview {

/// What one of the clerk's keys is to the form model.
struct ModelKey {
    enum class Type {
        /// Not the model's: the widget handles it alone (Ctrl shortcuts, Shift, Alt).
        None,
        /// A character typed (printable, or Backspace 8, Enter 13, Esc 27): Form::typeChar.
        Character,
        /// A key that types nothing (Tab, F5, arrows, Delete): Form::key.
        Key,
        /// Shift+Tab: the previous Tab stop.
        BackTab,
    };
    Type type = Type::None;
    char32_t character = 0;
    int virtualKey = 0;
};

/// The model's view of a Qt key press; Type::None for keys the model has no code for and for
/// combinations with Ctrl, Alt or Meta (AltGr characters count as characters).
ModelKey translateKey(const QKeyEvent& event);

/// True for the keys that move the caret or the selection inside a widget (arrows, Home, End,
/// Page Up/Down): the widget moves it itself after the model has seen the key.
bool isNavigationKey(int virtualKey);

} // namespace qtview
