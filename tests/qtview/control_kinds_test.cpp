// Every kind of control the clerk fills: what is typed or picked in the widget is what the
// model holds, and one Tab puts the model's focus and the widget's focus on the same control.

#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/numeric_edit.h"
#include "platform/ui/spin_edit.h"
#include "shown_state.h"
#include "view_fixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gmock/gmock.h>

namespace qtview::test {
namespace {

class ControlKinds : public ViewFixture {
protected:
    /// The clerk clicks into the widget of a control, at `at` when given.
    void clickInto(const char* name, std::optional<QPoint> at = {}) {
        QTest::mouseClick(widget(name), Qt::LeftButton, {}, at.value_or(QPoint()));
    }
    /// Keys typed where the keyboard focus is.
    static void typeKeys(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    /// Where the character at `position` of a line edit lies.
    static QPoint characterAt(QLineEdit& line, int position) {
        line.setCursorPosition(position);
        const QRect caret = line.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return caret.center() + QPoint(2, 0);
    }

    ui::DatePicker& date() { return form().get<ui::DatePicker>("eData"); }
};

struct KindCase {
    const char* control;
    /// The clerk's input through the widget.
    std::function<void()> input;
    /// What the model then holds, as text.
    std::function<std::string()> held;
    const char* expected;
    const char* afterTab;
};

TEST_F(ControlKinds, WhatTheWidgetTakesTheModelHoldsAndTabGoesOnInStep) {
    const KindCase cases[] = {
        {"eNF",
         [this] {
             clickInto("eNF");
             typeKeys("4711");
         },
         [this] { return form().control("eNF").text(); }, "4711", "cb50000"},
        {"eValor",
         [this] {
             clickInto("eValor");
             press(Qt::Key_A, Qt::ControlModifier);
             typeKeys("12,5");
         },
         [this] { return std::to_string(form().get<ui::NumericEdit>("eValor").value()); },
         "12.500000", "eNF"},
        {"eData",
         [this] {
             clickInto("eData", characterAt(*widgetAs<QLineEdit>("eData"), 0));
             typeKeys("24032026");
         },
         [this] { return os::formatDate(date().date()); }, "24/03/2026", "eQde"},
        {"eQde",
         [this] {
             clickInto("eQde");
             press(Qt::Key_A, Qt::ControlModifier);
             typeKeys("42");
             press(Qt::Key_Up);
         },
         [this] { return std::to_string(form().get<ui::SpinEdit>("eQde").value()); }, "43",
         "btGravar"},
        {"eLojas",
         [this] {
             // Reached by the keyboard, the closed list goes down two items. (A click opens
             // the list, whose closing the offscreen platform does not give the focus back.)
             form().focus(form().control("eLojas"));
             press(Qt::Key_Down);
             press(Qt::Key_Down);
         },
         [this] { return form().get<ui::ComboBox>("eLojas").text(); }, "MARUÇEDA", "grdLista"},
        {"cb50000", [this] { clickInto("cb50000"); },
         [this] {
             return std::string(form().get<ui::CheckBox>("cb50000").checked() ? "checked"
                                                                              : "unchecked");
         },
         "checked", "cLambre"},
        {"grdLista",
         [this] {
             auto* table = widgetAs<QTableView>("grdLista");
             const QRect cell = table->visualRect(table->model()->index(1, 1));
             QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
             typeKeys("3");
             typeKeys("0,5");
             press(Qt::Key_Return);
             QCoreApplication::processEvents(); // the editor posts its text when the loop runs
         },
         [this] { return sample.rows.cellText(1, "Preco"); }, "30,5", "eData"},
    };
    for (const KindCase& c : cases) {
        form().focus(form().control("eCodigo"));
        c.input();
        EXPECT_EQ(c.held(), c.expected) << c.control;
        EXPECT_EQ(form().activeControl()->name(), c.control);
        EXPECT_EQ(focusedControl(), c.control);
        press(Qt::Key_Tab);
        EXPECT_EQ(form().activeControl()->name(), c.afterTab) << "Tab from " << c.control;
        EXPECT_EQ(focusedControl(), c.afterTab) << "Tab from " << c.control;
    }
}

TEST_F(ControlKinds, TheDateShowsTheModelsDateAndSection) {
    auto* line = widgetAs<QLineEdit>("eData");
    date().setText("10/10/2010");
    clickInto("eData", characterAt(*line, 7));
    EXPECT_EQ(date().section(), ui::DatePicker::Section::Year);
    EXPECT_EQ(line->selectedText(), "2010");
    // The widget takes each key once: two digits of the year change it by two digits.
    typeKeys("20");
    EXPECT_EQ(date().text(), "10/10/2020");
    EXPECT_EQ(line->text(), "10/10/2020");
    press(Qt::Key_Left);
    EXPECT_EQ(line->selectedText(), "10");
    EXPECT_EQ(line->selectionStart(), 3);
    press(Qt::Key_Down);
    EXPECT_EQ(line->text(), "10/09/2020");
    // An impossible day is refused in the widget as in the model.
    press(Qt::Key_Left);
    typeKeys("31");
    EXPECT_EQ(line->text(), "10/09/2020");
    EXPECT_EQ(line->selectedText(), "09");
    // Shift+Tab leaves the field at once too.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form().activeControl()->name(), "grdLista");
    EXPECT_EQ(focusedControl(), "grdLista");
}

TEST_F(ControlKinds, TheCalendarSetsTheModelsDate) {
    date().setText("10/10/2010");
    sample.events.clear();
    auto* line = widgetAs<QLineEdit>("eData");
    auto* button = line->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    // The drop-down button takes the focus to the field and opens the calendar.
    QTest::mouseClick(button, Qt::LeftButton);
    auto* calendar = line->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2010, 10, 10));
    EXPECT_EQ(form().activeControl()->name(), "eData");
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(date().text(), "11/10/2010");
    EXPECT_EQ(line->text(), "11/10/2010");
    EXPECT_EQ(sample.events.back(), "eData.Change 11/10/2010");
    EXPECT_EQ(focusedControl(), "eData");

    // F4 opens it from the keyboard; Esc closes it and changes nothing.
    press(Qt::Key_F4);
    EXPECT_TRUE(calendar->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(date().text(), "11/10/2010");
}

TEST_F(ControlKinds, OnlyTheFocusedEditShowsItsSelectionWhicheverWayTheFocusCame) {
    form().control("eNF").setText("4711");
    form().control("eCodigo").setText("12");
    // Each way the focus moves, then what the edits show: the focused one exactly the model's
    // selection, the others none, though each keeps its own selection in the model.
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"the program's focus", [this] { form().focus(form().control("eNF")); }},
        {"Shift+Tab", [] { press(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Shift+Tab to the code", [] { press(Qt::Key_Backtab, Qt::ShiftModifier); }},
        // Back to fields whose selection the model did not change on the way.
        {"Tab", [] { press(Qt::Key_Tab); }},
        {"Tab again", [] { press(Qt::Key_Tab); }},
        {"a click", [this] { clickInto("eCodigo"); }},
        {"the clerk's selection",
         [] {
             press(Qt::Key_Home);
             press(Qt::Key_End, Qt::ShiftModifier);
         }},
        {"a window in between, the program moving the focus meanwhile",
         [this] {
             QWidget other;
             other.resize(100, 50);
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             for (const char* name : {"eNF", "eValor", "eCodigo", "eValor"}) {
                 form().focus(form().control(name));
                 EXPECT_THAT(selectionsNotAsTheModel(*view), ::testing::IsEmpty()) << name;
             }
             other.hide();
             view->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
         }},
        {"a modal form closing, the program moving the focus meanwhile", [this] {
             ui::Form modal("TFormModal");
             modal.setGeometry({0, 0, 200, 100});
             QTimer::singleShot(0, [this] {
                 QWidget* dialog = QApplication::activeModalWidget();
                 ASSERT_NE(dialog, nullptr);
                 ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
                 EXPECT_THAT(selectionsNotAsTheModel(*view), ::testing::IsEmpty());
                 form().focus(form().control("eNF"));
                 EXPECT_THAT(selectionsNotAsTheModel(*view), ::testing::IsEmpty());
                 dialog->close();
             });
             modal.showModal();
             ASSERT_TRUE(QTest::qWaitFor([this] { return view->isActiveWindow(); }));
         }}};
    for (const auto& [move, act] : moves) {
        act();
        EXPECT_THAT(selectionsNotAsTheModel(*view), ::testing::IsEmpty()) << move;
    }
    EXPECT_EQ(focusedControl(), "eNF");
    EXPECT_EQ(widgetAs<QLineEdit>("eNF")->selectedText(), "4711");
    EXPECT_EQ(form().get<ui::Edit>("eCodigo").selectedText(), "12");
}

TEST_F(ControlKinds, WhereNoWindowIsActiveTheKeysStillGoThroughTheModel) {
    // A bare X server activates no window, but hands the keys to the one under the pointer.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    form().focus(form().control("eNF"));
    form().focus(form().control("eCodigo"));
    EXPECT_EQ(widgetAs<QLineEdit>("eCodigo")->selectedText(), "0");
    EXPECT_THAT(selectionsNotAsTheModel(*view), ::testing::IsEmpty());
    // The code takes digits only: the letter is refused, the 5 replaces the selected 0.
    QTest::keyClicks(widget("eCodigo"), "a5");
    EXPECT_EQ(form().control("eCodigo").text(), "5");
    EXPECT_EQ(widgetAs<QLineEdit>("eCodigo")->text(), "5");
    view->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
}

TEST_F(ControlKinds, ADisabledFieldShowsTheButtonFaceUnlessTheModelColouredIt) {
    const QColor white(255, 255, 255);
    const QColor face(240, 240, 240);
    const QColor locked(221, 221, 221);
    struct FaceCase {
        const char* control;
        bool enabled;
        bool readOnly;
        int color;
        QColor drawn;
    } cases[] = {
        {"eNF", false, false, ui::colors::White, face},
        {"eValor", false, false, ui::colors::White, face},
        {"eQde", false, false, ui::colors::White, face},
        {"eData", false, false, ui::colors::White, face},
        {"eNF", true, false, ui::colors::White, white},
        // A read-only field is no disabled one.
        {"eValor", true, true, ui::colors::White, white},
        // The locked cell of the sheet keeps its grey, disabled or not.
        {"eValor", true, true, ui::colors::LockedGrey, locked},
        {"eValor", false, true, ui::colors::LockedGrey, locked},
    };
    for (const FaceCase& c : cases) {
        ui::Control& control = form().control(c.control);
        control.setColor(c.color);
        control.setReadOnly(c.readOnly);
        control.setEnabled(c.enabled);
        EXPECT_EQ(drawnFace(*widget(c.control)), c.drawn)
            << c.control << (c.enabled ? " enabled" : " disabled") << " colour " << c.color;
    }
}

} // namespace
} // namespace qtview::test
