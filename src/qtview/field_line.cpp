#include "qtview/field_line.h"

#include "platform/ui/control.h"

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

void showSelection(QLineEdit& line, const ui::Control& control, int start, int length) {
    if (!line.hasFocus() || !control.focused()) {
        if (line.hasSelectedText())
            line.deselect();
        return;
    }
    const int shownStart = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
    if (shownStart == start && line.selectionLength() == length)
        return;
    if (length == 0)
        line.setCursorPosition(start);
    else
        line.setSelection(start, length);
}

} // namespace qtview
