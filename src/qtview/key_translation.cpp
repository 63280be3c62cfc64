/*
 * Turns Qt key presses into the model's characters, virtual key codes or Shift+Tab. translateKey()
 * settles modifiers first, then the keys with fixed answers, then the virtual key table, and looks
 * at the event's text last. A key that matches nothing comes back as a default ModelKey of type
 * None.
 */
#include "qtview/key_translation.h"

#include "platform/ui/keys.h"

#include <QKeyEvent>

namespace qtview {
namespace {

// Virtual key codes the model has no name for, as Windows numbers them.
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Insert = 45;
constexpr int F1 = 112;

int virtualKeyOfQtKey(int key) {
    // Both numberings run without gaps from F1 to F12, so the offset carries over: F5 gives 112 +
    // 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Tab:
        return ui::keys::Tab;
    case Qt::Key_Left:
        return ui::keys::Left;
    case Qt::Key_Right:
        return ui::keys::Right;
    case Qt::Key_Up:
        return ui::keys::Up;
    case Qt::Key_Down:
        return ui::keys::Down;
    case Qt::Key_Home:
        return Home;
    case Qt::Key_End:
        return End;
    case Qt::Key_PageUp:
        return PageUp;
    case Qt::Key_PageDown:
        return PageDown;
    case Qt::Key_Insert:
        return Insert;
    case Qt::Key_Delete:
        return ui::keys::Delete;
    default:
        // Zero means there is no code, and translateKey() then goes on to the event's text.
        return 0;
    }
}

} // namespace

ModelKey translateKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // AltGr can arrive as Ctrl+Alt, and printable text tells it from a shortcut: Ctrl+Alt with the
    // text "@" passes, while Ctrl+C ends as None.
    const bool altGr = (modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier) &&
                       !event.text().isEmpty() && event.text().at(0).isPrint();
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !altGr)
        return {};

    const int key = event.key();
    // This has to precede the table lookup, which ignores Shift and would report a plain Tab.
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)))
        return {.type = ModelKey::Type::BackTab};
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return {.type = ModelKey::Type::Character, .character = 13};
    if (key == Qt::Key_Escape)
        return {.type = ModelKey::Type::Character, .character = 27};
    if (key == Qt::Key_Backspace)
        return {.type = ModelKey::Type::Character, .character = 8};
    if (const int virtualKey = virtualKeyOfQtKey(key); virtualKey != 0)
        return {.type = ModelKey::Type::Key, .virtualKey = virtualKey};

    // Decoding to UCS-4 makes a surrogate pair one character. Empty text, as from Shift alone, or
    // several characters at once give None.
    const QList<uint> characters = event.text().toUcs4();
    if (characters.size() == 1 && QChar::isPrint(characters.front()))
        return {.type = ModelKey::Type::Character, .character = char32_t(characters.front())};
    return {};
}

bool isNavigationKey(int virtualKey) {
    switch (virtualKey) {
    case ui::keys::Left:
    case ui::keys::Right:
    case ui::keys::Up:
    case ui::keys::Down:
    case Home:
    case End:
    case PageUp:
    case PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace qtview
