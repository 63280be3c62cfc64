/*
 * Makes a line edit show the selection the model holds instead of the one Qt picks on focus
 * changes. Qt's own handling runs first, then the callback, from which a view can call
 * showSelection; that shows the selection only while keys reach the line.
 */
#include "qtview/field_line.h"

#include "platform/ui/control.h"

#include <QApplication>
#include <QFocusEvent>

namespace qtview {

void FieldLine::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (onFocusChanged)
        onFocusChanged();
}

void FieldLine::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu of the field itself leaves it focused, as on Windows.
    if (onFocusChanged && event->reason() != Qt::PopupFocusReason)
        onFocusChanged();
}

bool takesTheKeys(const QWidget& widget) {
    const QWidget* window = widget.window();
    // Each window remembers its focus widget even while inactive, when hasFocus() would be false.
    const QWidget* focus = window->focusWidget();
    // A spin box's line edit hands its focus to the box.
    const bool focused = focus != nullptr && (focus == &widget || focus == widget.focusProxy());
    return focused && (window->isActiveWindow() || QApplication::activeWindow() == nullptr);
}

void showSelection(QLineEdit& line, const ui::Control& control, int start, int length) {
    if (!takesTheKeys(line) || !control.focused()) {
        if (line.hasSelectedText())
            line.deselect();
        return;
    }
    // selectionStart() is -1 without a selection, so the caret stands in for it.
    const int shownStart = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
    if (shownStart == start && line.selectionLength() == length)
        return;
    // An empty selection is just a caret; start 3 with length 2 selects characters 3 and 4 and
    // leaves the caret at 5.
    if (length == 0)
        line.setCursorPosition(start);
    else
        line.setSelection(start, length);
}

} // namespace qtview
