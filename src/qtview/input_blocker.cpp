/*
 * Drops the clerk's input to one window by filtering the events of the whole application. An event
 * is swallowed only if clerkInput() lists its type and ofTheWindow() traces its receiver to the
 * window.
 */
#include "qtview/input_blocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace qtview {
namespace {

bool clerkInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker(QWidget& window) : window_(&window) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::ofTheWindow(QObject* watched) const {
    // The QPointer turns null when the window is destroyed; from then on nothing is blocked.
    if (window_ == nullptr)
        return false;
    // The window system delivers to the window first, which passes the event on to a widget.
    if (watched->isWindowType())
        return watched == window_->windowHandle();
    if (!watched->isWidgetType())
        return false;
    // A dialog is its own window() even when parented to this one, so its input passes.
    return static_cast<QWidget*>(watched)->window() == window_;
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
    if (!clerkInput(event->type()) || !ofTheWindow(watched))
        return false;
    // A close event starts out accepted; without this, swallowing it would still let the window
    // close.
    event->ignore();
    return true;
}

} // namespace qtview
