// The column dialog as the clerk meets it: a real modal dialog, worked with the keyboard
// alone; what the widgets show is what the model holds. A picture of the filled dialog goes to
// the build folder.

#include "batch/form_config.h"
#include "os/temp_folder.h"
#include "platform/error.h"
#include "platform/os/program_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_box.h"
#include "qtview/form_view.h"
#include "qtview/qt_application.h"
#include "shown_state.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gmock/gmock.h>

namespace qtview::test {
namespace {

using calc::TabelaColunas;

// Each test gets its own temporary folder as the program folder, so config_columns.ini is read
// there and not from a real installation. Errors that reach the application are collected as
// "class: message" and shown in no box, so a test can compare them exactly.
class ColumnDialog : public ::testing::Test {
protected:
    ColumnDialog() {
        os::setProgramFolder(folder.path());
        useQt();
        ui::Application::instance().setErrorHandler([this](const std::exception& error) {
            errors.push_back(platform::errorClassName(error) + ": " + error.what());
        });
    }
    // The handler holds a pointer to this fixture. It is taken away before the members are
    // destroyed, otherwise a later error would be written into a dead vector.
    ~ColumnDialog() override {
        ui::Application::instance().setErrorHandler({});
        os::setProgramFolder("");
    }

    /// Runs `act` on the dialog's view once the dialog is up; the dialog is left for `act`
    /// to close.
    void whenShown(std::function<void(QDialog&, FormView&)> act) {
        QTimer::singleShot(0, [act = std::move(act)] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no modal dialog is showing";
            auto* view = dialog->findChild<FormView*>();
            ASSERT_NE(view, nullptr);
            // Keys are sent to QApplication's focus widget, which is null while no window is
            // active, so the action waits for activation first.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            act(*dialog, *view);
        });
    }

    /// The clerk presses a key where the keyboard focus is.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The focus widget is looked up again for each key, so a key goes to wherever the one
        // before it moved the focus.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static std::string focused() {
        QWidget* widget = QApplication::focusWidget();
        // With nothing focused this gives an empty name, so a comparison fails with a readable
        // message instead of crashing.
        return widget != nullptr ? widget->objectName().toStdString() : std::string();
    }

    /// Every edit and rule box of the dialog shows what its control holds; a disabled edit
    /// is grey, and only the focused edit shows its selection.
    static void expectWidgetsShowTheModel(const FormView& view) {
        for (const ui::Control* control : view.form().controls()) {
            QWidget* widget = view.widgetOf(control->name());
            // Controls without a widget are skipped. For a widget that is neither a line edit nor
            // a combo box, `shown` keeps the control's own text, so only its enabled state is
            // really compared.
            if (widget == nullptr)
                continue;
            EXPECT_EQ(widget->isEnabled(), control->enabled()) << control->name();
            std::string shown = control->text();
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                shown = line->text().toStdString();
                EXPECT_EQ(drawnFace(*line),
                          control->enabled() ? QColor(255, 255, 255) : QColor(240, 240, 240))
                    << control->name();
            } else if (auto* box = qobject_cast<QComboBox*>(widget))
                shown = box->currentText().toStdString();
            EXPECT_EQ(shown, control->text()) << control->name();
        }
        EXPECT_THAT(selectionsNotAsTheModel(view), ::testing::IsEmpty());
    }

    TempFolder folder;
    std::vector<std::string> errors;
};

TEST_F(ColumnDialog, TheClerkFillsItWithTheKeyboardAndOkWritesTheFile) {
    folder.write("config_columns.ini", "[NORMAL]\r\nRegraPrecoCalculo=1\r\n");
    std::vector<std::string> walked;
    std::string title;
    whenShown([&](QDialog& dialog, FormView& view) {
        const ui::Form& form = view.form();
        title = dialog.windowTitle().toStdString();
        walked.push_back(focused());
        // The header row takes digits and the point but refuses the x: "3x." leaves "3.", and
        // Backspace makes it "3", the value expected in Cabecalho. Had the x been taken, "3x"
        // would remain.
        type("3x.");
        press(Qt::Key_Backspace);
        press(Qt::Key_Return);
        walked.push_back(focused());
        type("2");
        // Return moves to the next field before each entry, so the eight strings fill eCodigo,
        // eEmpresa, the five flags and eFlagAbc. Letters come out in capitals, and eFlagAbc keeps
        // four of the five, "ABCD".
        for (const char* letters : {"ab", "c", "d", "e", "f", "g", "h", "abcde"}) {
            press(Qt::Key_Return);
            walked.push_back(focused());
            type(letters);
        }
        // Return does not leave eFlagAbc, which is why its name appears twice in the expected
        // walk; from there on Tab is used.
        press(Qt::Key_Return);
        walked.push_back(focused());

        // The Normal rule, chosen with the arrows, goes to every table.
        press(Qt::Key_Tab);
        walked.push_back(focused());
        // One step down selects "Preço Anterior", which disables e50Preco2, and one step up
        // returns to "Individual", which enables it again. Both are read on controls of other
        // tables, to show that the rule has spread.
        press(Qt::Key_Down);
        EXPECT_EQ(form.control("eRegra90").text(), "Preço Anterior");
        EXPECT_FALSE(view.widgetOf("e50Preco2")->isEnabled());
        expectWidgetsShowTheModel(view);
        press(Qt::Key_Up);
        EXPECT_EQ(form.control("eRegra70").text(), "Individual");
        EXPECT_TRUE(view.widgetOf("e50Preco2")->isEnabled());
        press(Qt::Key_Tab);
        walked.push_back(focused());
        type("j");
        expectWidgetsShowTheModel(view);

        QApplication::processEvents();
        QDir().mkpath(CALC_BINARY_DIR "/screenshots");
        EXPECT_TRUE(dialog.grab().save(CALC_BINARY_DIR "/screenshots/form_config.png"));

        // The limit of 100 steps turns a broken tab order into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 100 && focused() != "btOk"; ++i)
            press(Qt::Key_Tab);
        EXPECT_EQ(form.activeControl()->name(), "btOk");
        press(Qt::Key_Return);
    });
    calc::ConfiguracaoColunas config;
    ASSERT_TRUE(calc::ConfigurarColunas(config));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(title, "");
    EXPECT_EQ(walked, (std::vector<std::string>{"eCabecalho", "eAba", "eCodigo", "eEmpresa",
                                                "eFlag1", "eFlag2", "eFlag3", "eFlag4", "eFlag5",
                                                "eFlagAbc", "eFlagAbc", "eRegraNr", "eNrPreco1"}));
    EXPECT_EQ(config.Cabecalho, 3);
    EXPECT_EQ(config.Aba, 2);
    EXPECT_EQ(config.Codigo, "AB");
    EXPECT_EQ(config.Empresa, "C");
    EXPECT_EQ(config.Flag, (std::array<std::string, 5>{"D", "E", "F", "G", "H"}));
    EXPECT_EQ(config.ABC, "ABCD");
    EXPECT_EQ(config.tabela(TabelaColunas::Normal).Preco[0], "J");
    // The file sets the rule only under NORMAL, yet the T90000 table ends with 1 as well, having
    // followed the Normal rule down and back up.
    EXPECT_EQ(config.tabela(TabelaColunas::T90000).RegraPrecoCalculo, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ColumnDialog, OkWithABadNumberReportsTheErrorAndStillConfirms) {
    folder.write("config_columns.ini", "[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=4\r\n");
    whenShown([](QDialog&, FormView&) {
        // The edit opens holding 1, and the final value is 7, not 17 or 71: typing replaces the
        // content. The point then replaces the 4 in eAba and cannot be converted to an integer.
        type("7");
        press(Qt::Key_Return);
        type(".");
        // Back to the first edit, round to "Cancelar", then "Ok".
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), "btOk");
        press(Qt::Key_Return);
    });
    calc::ConfiguracaoColunas config;
    ASSERT_TRUE(calc::ConfigurarColunas(config));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Exactly one error is reported and OK still returns true. The valid 7 is taken over, while
    // Aba keeps the 4 read from the file because its text could not be converted.
    EXPECT_EQ(errors, std::vector<std::string>{"EConvertError: '.' is not a valid integer value"});
    EXPECT_EQ(config.Cabecalho, 7);
    EXPECT_EQ(config.Aba, 4);
}

TEST_F(ColumnDialog, EscInTheGridCancelsAndWritesNothing) {
    const std::string before = "[ABA]\r\nAba=4\r\n";
    folder.write("config_columns.ini", before);
    whenShown([](QDialog&, FormView&) {
        for (int i = 0; i < 12; ++i)
            press(Qt::Key_Tab);
        // A letter is typed before Esc so that there is an entry to discard; without it the
        // unchanged file would show only that an untouched dialog writes nothing.
        type("z");
        press(Qt::Key_Escape);
    });
    calc::ConfiguracaoColunas config;
    EXPECT_FALSE(calc::ConfigurarColunas(config));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(folder.read("config_columns.ini"), before);
}

} // namespace
} // namespace qtview::test
