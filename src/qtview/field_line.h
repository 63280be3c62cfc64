#pragma once

#include <QLineEdit>
#include <functional>

namespace ui {
class Control;
}

namespace qtview {

/// The line edit of an edit-like control. It tells when the keyboard focus came or went,
/// after the line edit's own handling (which drops or selects text by itself), so that the
/// view can show the model's selection again.
class FieldLine : public QLineEdit {
public:
    explicit FieldLine(QWidget* parent) : QLineEdit(parent) {}

    /// Runs after the focus arrived or left.
    std::function<void()> onFocusChanged;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

/// True when the keys typed now reach `widget`: it is the focus widget of its window, and that
/// window is the active one or no window is (a bare X server, without a window manager to
/// activate windows, still delivers the keys to the window).
bool takesTheKeys(const QWidget& widget);

/// Shows the selection of `control` as a Windows edit does: `start` and `length` (characters)
/// while the control has the focus, in the model and on the screen alike (takesTheKeys), and
/// none at all otherwise (the edit keeps it, but hides it).
void showSelection(QLineEdit& line, const ui::Control& control, int start, int length);

} // namespace qtview
