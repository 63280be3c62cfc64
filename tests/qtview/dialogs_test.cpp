// The Qt dialogs: real message, input and file boxes, modal forms as modal dialogs, and the
// application's repaint and wait-cursor hooks.

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/form_layout.h"
#include "qtview/form_view.h"
#include "qtview/qt_application.h"
#include "qtview/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace qtview::test {
namespace {

/// Runs `act` on the modal dialog once it is up.
void whenModalShows(std::function<void(QWidget&)> act) {
    // A zero timer fires only when an event loop runs, so a test must call this before the call
    // that blocks: the dialog's own loop then runs the action. The action also has to end the
    // dialog, or the blocking call does not return and the test hangs.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr) << "no modal dialog is showing";
        act(*modal);
    });
}

// A missing button records a failure and still returns null, because gtest's ASSERT macros work
// only in functions that return void.
QPushButton* buttonNamed(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
}

// The tests reach Qt in two ways: directly through `dialogs`, or through ui::Form and
// ui::Application calls that name no Qt class, for which the constructor calls useQt.
class QtDialogsTest : public ::testing::Test {
protected:
    QtDialogsTest() { useQt(); }
    QtDialogs dialogs;
};

TEST_F(QtDialogsTest, AQuestionShowsItsTextCaptionIconAndButtonsAndAnswersTheClick) {
    QString text, title, defaultButton, escapeButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // The box is read while it is open and the values are checked only after message() has
    // returned. The cast to a reference throws when the dialog showing is not a QMessageBox.
    whenModalShows([&](QWidget& shown) {
        auto& box = dynamic_cast<QMessageBox&>(shown);
        text = box.text();
        title = box.windowTitle();
        icon = box.icon();
        buttons = int(box.buttons().size());
        defaultButton = box.defaultButton()->objectName();
        escapeButton = box.escapeButton()->objectName();
        buttonNamed(box, "Yes")->click();
    });
    // No is the default and also the Esc button, so the answer Yes can come only from the click.
    // The carriage return in the text has to arrive in the box as a line feed.
    const ui::Answer answer = dialogs.message({.text = "Gravar o cálculo?\rLoja LAMBRE",
                                               .caption = "Cálculos",
                                               .type = ui::MessageType::Confirmation,
                                               .buttons = ui::MessageButtons::YesNo,
                                               .defaultAnswer = ui::Answer::No});
    EXPECT_EQ(answer, ui::Answer::Yes);
    EXPECT_EQ(text, "Gravar o cálculo?\nLoja LAMBRE");
    EXPECT_EQ(title, "Cálculos");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(defaultButton, "No");
    EXPECT_EQ(escapeButton, "No");
}

TEST_F(QtDialogsTest, EscAnswersCancelWhenTheBoxHasIt) {
    // With Yes and No alone, the test above finds Esc tied to No; once the set includes Cancel,
    // Esc has to give Cancel.
    whenModalShows([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.message({.text = "?", .buttons = ui::MessageButtons::YesNoCancel}),
              ui::Answer::Cancel);
}

TEST_F(QtDialogsTest, AnInputBoxReturnsTheTextOrNothingWhenCancelled) {
    QString prompt;
    whenModalShows([&prompt](QWidget& shown) {
        auto& box = dynamic_cast<QInputDialog&>(shown);
        prompt = box.labelText();
        // Adding to the present value checks both directions: the initial "1" must already be in
        // the box for the result to be "17".
        box.setTextValue(box.textValue() + "7");
        box.accept();
    });
    EXPECT_EQ(dialogs.input({"Lote", "Percentual:", "1"}), std::optional<std::string>("17"));
    EXPECT_EQ(prompt, "Percentual:");

    // The box again starts with "1", so the empty optional shows that rejecting drops the text
    // instead of returning the initial value.
    whenModalShows([](QWidget& box) { dynamic_cast<QDialog&>(box).reject(); });
    EXPECT_EQ(dialogs.input({"Lote", "Percentual:", "1"}), std::nullopt);
}

TEST_F(QtDialogsTest, AnOpenFileDialogReturnsTheChosenFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("lista.xlsx");
    // Opening for writing creates an empty file, which gives the dialog something real to select;
    // the temporary folder removes it when the test ends.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList filters;
    whenModalShows([&](QWidget& shown) {
        auto& box = dynamic_cast<QFileDialog&>(shown);
        filters = box.nameFilters();
        box.selectFile(path);
        // QFileDialog declares accept() protected while QDialog has it public. The cast only gets
        // past the access check: the call is virtual and still runs the file dialog's version.
        static_cast<QDialog&>(box).accept();
    });
    const auto chosen = dialogs.openFile({.title = "Importar",
                                          .filter = "Planilhas|*.xls;*.xlsx|Todos|*.*",
                                          .initialFolder = folder.path().toStdString()});
    EXPECT_EQ(chosen, std::optional<std::string>(path.toStdString()));
    EXPECT_EQ(filters, QStringList({"Planilhas (*.xls *.xlsx)", "Todos (*.*)"}));
}

TEST(QtFileFilter, WindowsFiltersBecomeQtNameFilters) {
    // The input alternates descriptions and patterns between bars. Semicolons within a pattern
    // become spaces, and pairs are joined with ";;". In "*.xlsx||*.xls" the first description has
    // an empty pattern, which turns into "*", and the last piece has no partner and is dropped.
    // With no complete pair at all, as in "sem padrão", the result is the bare "(*)".
    const std::array<std::pair<const char*, const char*>, 5> cases{{
        {"", "(*)"},
        // The list window's dialog: a description without a pattern shows every file.
        {"*.xlsx||*.xls", "*.xlsx (*)"},
        {"XML|*.xml", "XML (*.xml)"},
        {"Excel|*.xls; *.xlsx|Todos|*.*", "Excel (*.xls *.xlsx);;Todos (*.*)"},
        {"sem padrão", "(*)"},
    }};
    for (const auto& [windows, qt] : cases)
        EXPECT_EQ(qtFileFilter(windows), qt) << windows;
}

/// A small modal form: an edit and the OK and Cancel buttons.
struct ModalForm {
    // Neither button has a click handler here: the modalResult of each is enough to end showModal.
    // Only btCancelar is marked isCancel, which the Esc test depends on, and no button is declared
    // as the default, which the default button test depends on.
    ModalForm() : form("TFrmTeste") {
        form.setCaption("Calculo em Lote");
        form.setGeometry({0, 0, 240, 90});
        const std::array<ui::ControlSpec, 3> layout{{
            {.kind = ui::Kind::Edit, .name = "ePerc", .geometry = {10, 10, 100, 22}},
            {.kind = ui::Kind::Button,
             .name = "btOk",
             .text = "OK",
             .geometry = {10, 50, 80, 26},
             .modalResult = ui::ModalResult::Ok},
            {.kind = ui::Kind::Button,
             .name = "btCancelar",
             .text = "Cancelar",
             .geometry = {100, 50, 80, 26},
             .isCancel = true,
             .modalResult = ui::ModalResult::Cancel},
        }};
        ui::declare(form, layout);
    }
    ui::Form form;
};

TEST_F(QtDialogsTest, AModalFormRunsAsAModalDialogUntilItsResultIsSet) {
    ModalForm modal;
    QString title;
    QSize size;
    whenModalShows([&](QWidget& dialog) {
        title = dialog.windowTitle();
        auto* view = dialog.findChild<FormView*>();
        ASSERT_NE(view, nullptr);
        // The view, not the dialog around it, must measure 240 by 90, the size given to
        // setGeometry. It is copied here because the dialog is gone by the time of the check.
        size = view->size();
        QTest::mouseClick(view->widgetOf("ePerc"), Qt::LeftButton);
        QTest::keyClicks(view->widgetOf("ePerc"), "15");
        QTest::mouseClick(view->widgetOf("btOk"), Qt::LeftButton);
    });
    EXPECT_EQ(modal.form.showModal(), ui::ModalResult::Ok);
    EXPECT_EQ(modal.form.control("ePerc").text(), "15");
    EXPECT_EQ(title, "Calculo em Lote");
    EXPECT_EQ(size, QSize(240, 90));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QtDialogsTest, OnlyTheModelsDefaultButtonIsDrawnAsTheDefault) {
    ModalForm modal;
    std::vector<bool> defaults;
    whenModalShows([&](QWidget& dialog) {
        auto* view = dialog.findChild<FormView*>();
        ASSERT_NE(view, nullptr);
        auto* ok = qobject_cast<QPushButton*>(view->widgetOf("btOk"));
        ASSERT_NE(ok, nullptr);
        // A button the focus went through stays no default once the focus is in the edit.
        modal.form.focus(modal.form.control("btOk"));
        modal.form.focus(modal.form.control("ePerc"));
        defaults.push_back(ok->isDefault());
        // Changing the model while the dialog is open must reach the widget at once, since the
        // second reading follows with no event loop in between. In a QDialog, Qt can move the
        // default mark to a button that gets the focus, so the first reading has to be false.
        modal.form.get<ui::Button>("btOk").setDefault(true);
        defaults.push_back(ok->isDefault());
        dialog.close();
    });
    modal.form.showModal();
    EXPECT_EQ(defaults, (std::vector<bool>{false, true}));
}

TEST_F(QtDialogsTest, ClosingTheDialogClosesTheFormWithCancel) {
    ModalForm modal;
    // No button is clicked, so the Cancel result has to come from the window closing.
    whenModalShows([](QWidget& dialog) { dialog.close(); });
    EXPECT_EQ(modal.form.showModal(), ui::ModalResult::Cancel);
}

TEST_F(QtDialogsTest, EscOnAModalFormClicksItsCancelButton) {
    ModalForm modal;
    int cancelled = 0;
    // QDialog has its own reaction to Esc, so the result alone would not show that the button took
    // part. The counter shows that its handler ran, and exactly once.
    modal.form.control("btCancelar").onClick = [&cancelled] { ++cancelled; };
    whenModalShows([](QWidget& dialog) {
        auto* view = dialog.findChild<FormView*>();
        QTest::mouseClick(view->widgetOf("ePerc"), Qt::LeftButton);
        QTest::keyClick(view->widgetOf("ePerc"), Qt::Key_Escape);
    });
    EXPECT_EQ(modal.form.showModal(), ui::ModalResult::Cancel);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(QtDialogsTest, TheWaitCursorIsQtsOverrideCursor) {
    ui::Application& application = ui::Application::instance();
    // The calls nest: after two begins one end still leaves the wait cursor, and resetCursor drops
    // whatever remains, however deep. Ending on the reset also keeps the override cursor from
    // leaking into later tests.
    application.beginWaitCursor();
    application.beginWaitCursor();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    application.endWaitCursor();
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    application.resetCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtDialogsTest, ProcessEventsLetsPendingWindowMessagesRun) {
    bool ran = false;
    // The timer cannot fire until events are processed, so `ran` turns true only if the
    // application's call really runs Qt's loop.
    QTimer::singleShot(0, [&ran] { ran = true; });
    ui::Application::instance().processEvents();
    EXPECT_TRUE(ran);
}

TEST_F(QtDialogsTest, AnErrorWithoutAnApplicationHandlerIsShownToTheClerk) {
    ModalForm modal;
    // The view works on the form, so it is declared after it and therefore destroyed first.
    FormView view(modal.form);
    modal.form.show();
    modal.form.control("btOk").onClick = [] { throw std::runtime_error("sem conexão"); };
    QString shown;
    // The box opens inside the click below, which does not return until the box is accepted, so
    // the action is queued beforehand. The exception must be caught on the way and become the
    // box's text, not escape from mouseClick.
    whenModalShows([&shown](QWidget& box) {
        shown = dynamic_cast<QMessageBox&>(box).text();
        dynamic_cast<QMessageBox&>(box).accept();
    });
    QTest::mouseClick(view.widgetOf("btOk"), Qt::LeftButton);
    EXPECT_EQ(shown, "sem conexão");
    modal.form.hide();
}

} // namespace
} // namespace qtview::test
