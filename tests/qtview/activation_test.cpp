// The embedded form is activated again when its window comes back from another window of the
// application, and not when one of the module's own dialogs closes over it; a stray click
// inside its window leaves the keys with the form.

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "qtview/embed.h"
#include "qtview/form_view.h"
#include "qtview/qt_dialogs.h"
#include "sample_form.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace qtview::test {
namespace {

class Reactivation : public ::testing::Test {
protected:
    Reactivation() {
        ui::Application::instance().setDialogs(&dialogs);
        view = embedForm(*sample.form, &host);
        sample.form->onActivate = [this] { ++activations; };
        sample.form->show();
        host.resize(400, 300);
        bringUp(host);
    }
    ~Reactivation() override {
        delete view;
        ui::Application::instance().setDialogs(nullptr);
    }

    static void bringUp(QWidget& window) {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    /// The host window is active again once the event loop has run.
    void waitForHostActive() { EXPECT_TRUE(QTest::qWaitForWindowActive(&host)); }

    QtDialogs dialogs;
    QWidget host;
    SampleForm sample;
    FormView* view = nullptr;
    int activations = 0;
};

TEST_F(Reactivation, ComingBackFromAnotherWindowActivatesTheForm) {
    QWidget other;
    other.resize(200, 100);
    for (int round = 1; round <= 2; ++round) {
        bringUp(other);
        EXPECT_EQ(activations, round - 1);
        bringUp(host);
        EXPECT_EQ(activations, round);
    }
}

TEST_F(Reactivation, TheModulesOwnDialogsClosingActivateNothing) {
    // Closes each dialog once it has become the active window.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isActiveWindow())
            modal->close();
    });
    closer.start();
    dialogs.message({.text = "Produto gravado", .caption = "Cálculos"});
    waitForHostActive();

    ui::Form modal("TFormModal");
    modal.setGeometry({0, 0, 200, 100});
    EXPECT_EQ(modal.showModal(), ui::ModalResult::Cancel);
    waitForHostActive();

    EXPECT_EQ(activations, 0);
    // Another window in between still counts afterwards.
    QWidget other;
    bringUp(other);
    bringUp(host);
    EXPECT_EQ(activations, 1);
}

TEST_F(Reactivation, AClickOnTheBackgroundOrADisabledButtonKeepsTheKeysOnTheForm) {
    ui::Control& codigo = sample.form->control("eCodigo");
    sample.form->control("btGravar").setEnabled(false);
    codigo.setFocus();
    // The disabled button, then the form's empty corner.
    for (const QPoint& at : {view->widgetOf("btGravar")->geometry().center(), QPoint(380, 280)}) {
        QWidget* under = view->childAt(at) != nullptr ? view->childAt(at) : view;
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(view, at));
        EXPECT_EQ(QApplication::focusWidget(), view->widgetOf("eCodigo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    }
    // Focused by the program, the code field had its "0" selected: the first 7 replaced it.
    EXPECT_EQ(codigo.text(), "77");
}

} // namespace
} // namespace qtview::test
