/*
 * Compares the selection each Qt line edit really shows with the one the form model holds, and
 * samples a widget's painted colour. For every control the model's selection is read first, then
 * the line edit's, and both are turned into text. One string comparison then decides, and the same
 * texts go into the message.
 */
#include "shown_state.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QLineEdit>

namespace qtview::test {
namespace {

/// The model's selection of an edit-like control, as start and length; false for the others.
bool modelSelection(const ui::Control& control, int& start, int& length) {
    if (const auto* edit = dynamic_cast<const ui::Edit*>(&control)) {
        start = edit->selStart();
        length = edit->selLength();
        return true;
    }
    if (const auto* date = dynamic_cast<const ui::DatePicker*>(&control)) {
        start = date->selStart();
        length = date->selLength();
        return true;
    }
    return false;
}

std::string selectionText(int start, int length) {
    return std::to_string(start) + "+" + std::to_string(length);
}

} // namespace

std::vector<std::string> selectionsNotAsTheModel(const FormView& view) {
    std::vector<std::string> wrong;
    // Where no window is active (no window manager), the keys still reach the form's window.
    const bool active = view.window()->isActiveWindow() || QApplication::activeWindow() == nullptr;
    for (const ui::Control* control : view.form().controls()) {
        int start = 0;
        int length = 0;
        QWidget* widget = view.widgetOf(control->name());
        // Controls without a widget or of a kind without a selection are passed over, so an empty
        // result does not mean that every control was compared.
        if (widget == nullptr || !modelSelection(*control, start, length))
            continue;
        auto* line = qobject_cast<QLineEdit*>(widget);
        // The widget may itself be the line edit or a compound one that holds it, as Qt's spin
        // boxes do.
        if (line == nullptr)
            line = widget->findChild<QLineEdit*>();
        if (line == nullptr)
            continue;
        // A selection of length 0 counts as none, whatever its start: 2+0 is expected as
        // "nothing", 0+4 as "0+4".
        const bool shows = active && control->focused() && length > 0;
        const std::string expected = shows ? selectionText(start, length) : "nothing";
        const std::string shown =
            line->hasSelectedText() ? selectionText(line->selectionStart(), line->selectionLength())
                                    : "nothing";
        if (shown != expected)
            wrong.push_back(control->name() + " shows " + shown + ", not " + expected);
    }
    return wrong;
}

QColor drawnFace(QWidget& widget) {
    // grab() renders the widget itself, so a window lying over it does not change the colour.
    return widget.grab().toImage().pixelColor(3, 3);
}

} // namespace qtview::test
