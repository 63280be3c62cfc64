/*
 * Puts the sample form on screen before each test and takes it down afterwards. The event list is
 * emptied last, once the window is active, so a test finds only the events it causes.
 */
#include "view_fixture.h"

#include "platform/ui/application.h"
#include "qtview/qt_application.h"

#include <QApplication>
#include <QTest>

namespace qtview::test {

ViewFixture::ViewFixture() {
    useQt();
    view = std::make_unique<FormView>(form());
    form().show();
    view->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    sample.events.clear();
}

ViewFixture::~ViewFixture() {
    view.reset();
    ui::Application::instance().setErrorHandler({});
}

QWidget* ViewFixture::widget(const char* name) {
    QWidget* found = view->widgetOf(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

std::string ViewFixture::focusedControl() const {
    // Focus may sit on an inner child, such as a spin box's line edit, so the walk climbs until a
    // name matches a control.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (form().find(w->objectName().toStdString()) != nullptr && w != view.get())
            return w->objectName().toStdString();
    return {};
}

} // namespace qtview::test
