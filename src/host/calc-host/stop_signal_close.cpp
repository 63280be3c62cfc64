/*
 * Turns a stop signal into an ordinary close of the window. A socket notifier sees the signal's
 * descriptor become readable, and closeWhenNoDialog then closes one modal dialog per turn until
 * none is left.
 */
#include "stop_signal_close.h"

#include "platform/os/stop_signals.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace host {
namespace {

void closeWhenNoDialog(const QPointer<QWidget>& window) {
    if (window.isNull())
        return;
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->close();
        // The dialog's exec has to return first, so the next look waits for the event loop; the
        // QPointer is null if the window has gone by then.
        QTimer::singleShot(0, window, [window] { closeWhenNoDialog(window); });
        return;
    }
    window->close();
}

} // namespace

void closeOnStopSignal(QWidget& window) {
    const int descriptor = os::stopSignalDescriptor();
    if (descriptor < 0)
        return;
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window,
                     [notifier, descriptor, window = QPointer<QWidget>(&window)] {
                         char bytes[16];
                         while (::read(descriptor, bytes, sizeof bytes) > 0) {
                         }
                         // Switched off so that a second signal does not start another round of
                         // closing.
                         notifier->setEnabled(false);
                         QTimer::singleShot(0, window, [window] { closeWhenNoDialog(window); });
                     });
}

} // namespace host
