/*
 * Wires Qt's dialogs, event processing and wait cursor into the shared ui::Application instance.
 */
#include "qtview/qt_application.h"

#include "platform/ui/application.h"
#include "qtview/qt_dialogs.h"
#include "qtview/qt_translations.h"

#include <QApplication>
#include <QCursor>

namespace qtview {

void useQt() {
    // Static, so the pointer given to setDialogs outlives this call.
    static QtDialogs dialogs;
    speakBrazilianPortuguese();
    ui::Application& application = ui::Application::instance();
    application.setDialogs(&dialogs);
    application.setProcessEventsHook([] { QCoreApplication::processEvents(); });
    // Qt stacks override cursors: two busy calls need two non-busy ones before the normal cursor
    // returns.
    application.setCursorHook([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

} // namespace qtview
