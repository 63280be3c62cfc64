#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace qtview {

/// Keeps the clerk's input away from one window for as long as it lives: mouse buttons, the
/// wheel, keys, shortcuts, context menus, touch and the close box, whether they reach the
/// window system's window or a widget inside it, are dropped before any widget or the model
/// sees them. Painting and other windows (message boxes, dialogs) go on as before.
class InputBlocker : public QObject {
public:
    /// Starts blocking `window` (a top-level widget).
    explicit InputBlocker(QWidget& window);
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ofTheWindow(QObject* watched) const;

    QPointer<QWidget> window_;
};

} // namespace qtview
