// The clerk's keys and clicks on the widgets reach the model as the same calls a screen
// script makes: the same events, in the same order, with the same outcome.

#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "platform/ui/numeric_edit.h"
#include "view_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>

namespace qtview::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

/// The same form, driven as a screen script drives it; shown, so eCodigo has the focus.
struct Scripted {
    // Whatever show() logs is dropped, so the log holds only the steps the test drives.
    Scripted() {
        sample.form->show();
        sample.events.clear();
    }
    // This body runs before `sample` is destroyed, so the form is hidden while its controls and
    // log still exist.
    ~Scripted() { sample.form->hide(); }
    ui::Form& form() { return *sample.form; }
    SampleForm sample;
};

// In the tests `sample` is the model behind the widgets; a Scripted owns a second, separate one,
// and the two event logs are compared.
class ClerkInput : public ViewFixture {};

TEST_F(ClerkInput, TypingInTheCodeFieldAndEnterAreTheScriptsTypeAndKey) {
    // The focus starts on eNF so that the click itself causes the Exit and Enter pair; the clear
    // then drops what this move logged.
    form().focus(form().control("eNF"));
    sample.events.clear();
    QTest::mouseClick(widget("eCodigo"), Qt::LeftButton);
    // Selecting all makes the first typed character replace the old text, hence "eCodigo.Change 1"
    // below. The shortcut itself must leave no event.
    QTest::keyClick(widget("eCodigo"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget("eCodigo"), "1a2");
    QTest::keyClick(widget("eCodigo"), Qt::Key_Return);

    Scripted script;
    script.form().focus(script.form().control("eNF"));
    script.sample.events.clear();
    script.form().focus(script.form().control("eCodigo"));
    // Stands for the widget's Ctrl+A, which the expected log does not show as a key.
    script.form().get<ui::Edit>("eCodigo").selectAll();
    script.form().typeText("1a2");
    script.form().key(ui::keys::Enter);

    // Equal logs alone would also pass if both sides were wrong in the same way, so the literal
    // sequence is checked as well.
    EXPECT_EQ(sample.events, script.sample.events);
    // KeyDown carries the key code and KeyPress the character: "a" gives 65, then 97. It has no
    // Change after it because it is refused, while "2" goes on to "Change 12". Enter's KeyPress is
    // followed by the move to eValor.
    EXPECT_THAT(sample.events,
                ElementsAre("eNF.Exit", "eCodigo.Enter", "Form.KeyDown 49", "eCodigo.KeyDown 49",
                            "eCodigo.KeyPress 49", "eCodigo.Change 1", "Form.KeyDown 65",
                            "eCodigo.KeyDown 65", "eCodigo.KeyPress 97", "Form.KeyDown 50",
                            "eCodigo.KeyDown 50", "eCodigo.KeyPress 50", "eCodigo.Change 12",
                            "Form.KeyDown 13", "eCodigo.KeyDown 13", "eCodigo.KeyPress 13",
                            "eCodigo.Exit", "eValor.Enter"));
    // The refused letter never shows; the focus follows the handler's move.
    EXPECT_EQ(widgetAs<QLineEdit>("eCodigo")->text(), "12");
    EXPECT_EQ(focusedControl(), "eValor");
}

TEST_F(ClerkInput, NumericCellsRefuseWhatTheModelRefuses) {
    QTest::mouseClick(widget("eValor"), Qt::LeftButton);
    QTest::keyClick(widget("eValor"), Qt::Key_A, Qt::ControlModifier);
    // The "x" is dropped and typing goes on, leaving "12,5"; the comma is the decimal separator,
    // so the value is 12.5.
    QTest::keyClicks(widget("eValor"), "12x,5");
    EXPECT_EQ(widgetAs<QLineEdit>("eValor")->text(), "12,5");
    EXPECT_DOUBLE_EQ(form().get<ui::NumericEdit>("eValor").value(), 12.5);
    // Deleting the 5 leaves a trailing comma, which must stay as typed and not be reformatted in
    // the middle of an edit.
    QTest::keyClick(widget("eValor"), Qt::Key_Backspace);
    EXPECT_EQ(form().control("eValor").text(), "12,");
}

TEST_F(ClerkInput, TabAndShiftTabWalkTheModelsTabStops) {
    ASSERT_EQ(focusedControl(), "eCodigo");
    std::vector<std::string> walked;
    // Nine Tabs reach the other stops and the tenth wraps round to eCodigo, where the walk began.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(focusedControl());
    }
    // cbLocked is no Tab stop; of the radio buttons only the checked one is.
    EXPECT_THAT(walked, ElementsAre("eValor", "eNF", "cb50000", "cLambre", "eLojas", "grdLista",
                                    "eData", "eQde", "btGravar", "eCodigo"));
    // Qt reports Shift+Tab as Key_Backtab, so that is the key sent. From eCodigo it wraps
    // backwards to btGravar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedControl(), "btGravar");
    EXPECT_EQ(form().activeControl()->name(), "btGravar");

    Scripted script;
    for (int i = 0; i < 10; ++i)
        script.form().key(ui::keys::Tab);
    // Passing false steps backwards, the script's counterpart of Shift+Tab; it follows ten Tabs,
    // so both logs cover the same eleven moves.
    script.form().selectNext(script.form().activeControl(), false);
    EXPECT_EQ(sample.events, script.sample.events);
}

TEST_F(ClerkInput, AClickOnAPromotionBoxIsMouseDownClickMouseUp) {
    form().focus(form().control("eCodigo"));
    sample.events.clear();
    QTest::mouseClick(widget("cb50000"), Qt::LeftButton);

    Scripted script;
    // No focus call comes first: the script starts on eCodigo, and clerkClick has to produce the
    // Exit and Enter itself to match the mouse.
    script.form().control("cb50000").clerkClick();

    EXPECT_EQ(sample.events, script.sample.events);
    EXPECT_THAT(sample.events, ElementsAre("eCodigo.Exit", "cb50000.Enter", "cb50000.MouseDown",
                                           "cb50000.Click", "cb50000.MouseUp"));
    EXPECT_TRUE(form().get<ui::CheckBox>("cb50000").checked());
    EXPECT_TRUE(widgetAs<QCheckBox>("cb50000")->isChecked());
}

TEST_F(ClerkInput, SpaceOnACheckBoxIsTheModelsKeyNotTheWidgetsToggle) {
    form().focus(form().control("cb50000"));
    sample.events.clear();
    // keyClick sends press and release, and a QCheckBox left to itself toggles on the release. If
    // the model's toggle came on top of that, the box would end up unchecked.
    QTest::keyClick(widget("cb50000"), Qt::Key_Space);
    EXPECT_THAT(sample.events, ElementsAre("Form.KeyDown 32", "cb50000.KeyDown 32",
                                           "cb50000.KeyPress 32", "cb50000.Click"));
    EXPECT_TRUE(widgetAs<QCheckBox>("cb50000")->isChecked());
}

TEST_F(ClerkInput, ADisabledBoxTakesNoClick) {
    form().control("cb50000").setEnabled(false);
    QTest::mouseClick(widget("cb50000"), Qt::LeftButton);
    // Not even an Enter or Exit may be logged: the click must not move the focus either.
    EXPECT_TRUE(sample.events.empty());
    EXPECT_FALSE(form().get<ui::CheckBox>("cb50000").checked());
}

TEST_F(ClerkInput, ARadioButtonClickChecksItAndUnchecksItsGroup) {
    QTest::mouseClick(widget("cSolvante"), Qt::LeftButton);
    EXPECT_TRUE(form().get<ui::RadioButton>("cSolvante").checked());
    EXPECT_FALSE(widgetAs<QAbstractButton>("cLambre")->isChecked());
    EXPECT_TRUE(widgetAs<QAbstractButton>("cSolvante")->isChecked());
    // Only the presence of these three is checked, not their order; the focus change may log
    // events of its own.
    EXPECT_THAT(sample.events,
                IsSupersetOf({"cSolvante.MouseDown", "cSolvante.Click", "cSolvante.MouseUp"}));
}

TEST_F(ClerkInput, ArrowKeysInAClosedComboPickTheNextItem) {
    form().focus(form().control("eLojas"));
    sample.events.clear();
    QTest::keyClick(widget("eLojas"), Qt::Key_Down);
    // An arrow key has no character, so no KeyPress appears, and Click comes before Change. The
    // index goes from 0 to 1.
    EXPECT_THAT(sample.events, ElementsAre("Form.KeyDown 40", "eLojas.KeyDown 40", "eLojas.Click",
                                           "eLojas.Change SOLVANTE"));
    EXPECT_EQ(form().get<ui::ComboBox>("eLojas").itemIndex(), 1);
}

TEST_F(ClerkInput, GridEditsArePostedToTheDataSource) {
    auto* table = widgetAs<QTableView>("grdLista");
    const QRect cell = table->visualRect(table->model()->index(1, 1));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table widget.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(sample.rows.currentRow(), 1);
    // The first character opens the cell editor and is kept in it; the editor then receives "0,5",
    // which makes "30,5".
    QTest::keyClicks(table, "3");
    QWidget* editor = QApplication::focusWidget();
    // Stops here if no editor opened, since the remaining keys would otherwise go to the table
    // itself.
    ASSERT_NE(editor, table);
    QTest::keyClicks(editor, "0,5");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor posts its text when the loop runs
    EXPECT_EQ(sample.rows.cellText(1, "Preco"), "30,5");
    EXPECT_EQ(table->model()->index(1, 1).data().toString(), "30,5");
    // The code column is read-only in the grid.
    EXPECT_FALSE(table->model()->flags(table->model()->index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(ClerkInput, KeysTheModelHasNoActionForMoveTheCaretInTheWidget) {
    form().focus(form().control("eNF"));
    form().control("eNF").setText("12345");
    auto* line = widgetAs<QLineEdit>("eNF");
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClick(line, Qt::Key_Left);
    // End puts the caret at 5 and Left at 4. The model has to follow the widget's caret, because
    // the next edits depend on it: Delete removes the "5" after position 4, and "9" is then added
    // at the end.
    EXPECT_EQ(form().get<ui::Edit>("eNF").selStart(), 4);
    QTest::keyClick(line, Qt::Key_Delete);
    EXPECT_EQ(form().control("eNF").text(), "1234");
    QTest::keyClicks(line, "9");
    EXPECT_EQ(form().control("eNF").text(), "12349");
    EXPECT_THAT(sample.events, IsSupersetOf({"eNF.KeyDown 46", "eNF.Change 1234"}));
}

TEST_F(ClerkInput, DateAndSpinArrowsChangeTheModel) {
    form().get<ui::DatePicker>("eData").setText("30/12/2024");
    form().focus(form().control("eData"));
    sample.events.clear();
    // Up moves the date one day on, from 30/12 to 31/12, and logs a single Change with the new
    // text.
    QTest::keyClick(widget("eData"), Qt::Key_Up);
    EXPECT_THAT(sample.events,
                ElementsAre("Form.KeyDown 38", "eData.KeyDown 38", "eData.Change 31/12/2024"));
    // Moving on leaves eData, so the log is cleared again to keep that focus change out of the
    // exact list below.
    form().focus(form().control("eQde"));
    sample.events.clear();
    QTest::keyClick(widget("eQde"), Qt::Key_Up);
    EXPECT_THAT(sample.events, ElementsAre("Form.KeyDown 38", "eQde.KeyDown 38", "eQde.Change 1"));
}

TEST_F(ClerkInput, AKeyAHandlerConsumedNeverReachesTheWidget) {
    form().control("eNF").setText("12345");
    form().get<ui::DatePicker>("eData").setText("30/12/2024");
    // A handler consumes a key by setting it to 0 through the reference.
    for (const char* name : {"eNF", "eData"})
        form().control(name).onKeyDown = [](int& key) { key = 0; };
    // Typed digits also arrive as characters, so the date field's onKeyPress is made to consume
    // them too.
    form().control("eData").onKeyPress = [](char32_t& key) { key = 0; };

    form().focus(form().control("eNF"));
    auto* line = widgetAs<QLineEdit>("eNF");
    // Starts at the end of the text: Left would move the caret to 4 and Home to 0, so finding it
    // still at 5 shows that neither got through.
    line->setCursorPosition(5);
    QTest::keyClick(line, Qt::Key_Left);
    QTest::keyClick(line, Qt::Key_Home);
    EXPECT_EQ(line->cursorPosition(), 5);
    QTest::keyClick(line, Qt::Key_Delete);
    EXPECT_EQ(line->text(), "12345");

    form().focus(form().control("eData"));
    QTest::keyClick(widget("eData"), Qt::Key_Up);
    QTest::keyClicks(QApplication::focusWidget(), "01");
    // Up would have given 31/12/2024. Model and widget are both checked, since a key leaking
    // through could change the widget alone.
    EXPECT_EQ(form().control("eData").text(), "30/12/2024");
    EXPECT_EQ(widgetAs<QLineEdit>("eData")->text(), "30/12/2024");
}

TEST_F(ClerkInput, AnErrorInAHandlerReachesTheApplicationWideHandler) {
    std::vector<std::string> handled;
    ui::Application::instance().setErrorHandler(
        [&handled](const std::exception& error) { handled.push_back(error.what()); });
    // Qt does not support exceptions passing through its event delivery, so the error has to be
    // caught before it gets back to Qt and then handed to the handler set above.
    form().control("btGravar").onClick = [] {
        throw platform::Error("EIBInterBaseError", "connection lost");
    };
    QTest::mouseClick(widget("btGravar"), Qt::LeftButton);
    EXPECT_THAT(handled, ElementsAre("connection lost"));
    // The click had already moved the focus to the button, and the error does not undo that.
    EXPECT_EQ(focusedControl(), "btGravar");
}

} // namespace
} // namespace qtview::test
