/*
 * Pins down how a form moves the focus and where it sends keys. The first tests check the order of
 * exit and enter events, also when a handler moves the focus itself, and which controls may take
 * it. The next ones follow Tab through nested containers. The last ones send keys along their
 * path, from the default button and the form's preview to the focused edit's handlers and finally
 * its text. Most tests compare a shared event log with the exact expected sequence, so a surplus
 * event fails as surely as a missing one.
 */
#include "form_fixture.h"
#include "platform/error.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"

using ui::Kind;

namespace {

// Nothing has the focus at the start, so the first focus call logs an enter without an exit before
// it.
class Focus : public FormFixture {
protected:
    Focus()
        : form(makeForm({
              {.kind = Kind::Edit, .name = "eA"},
              {.kind = Kind::Edit, .name = "eB"},
              {.kind = Kind::Edit, .name = "eC"},
              {.kind = Kind::Label, .name = "lbl"},
          })) {
        // The log is filled by the controls' own onEnter and onExit. A test that assigns one of
        // these replaces the logging and has to push the event itself.
        logFocusEvents(form);
    }

    ui::Control& c(const char* name) { return form.control(name); }

    ui::Form& form;
};

TEST_F(Focus, ExitOfTheOldControlRunsBeforeEnterOfTheNew) {
    form.focus(c("eA"));
    form.focus(c("eB"));
    EXPECT_EQ(events, (std::vector<std::string>{"enter eA", "exit eA", "enter eB"}));
    EXPECT_EQ(form.activeControl(), &c("eB"));
}

TEST_F(Focus, RefocusingTheFocusedControlRunsNothing) {
    form.focus(c("eA"));
    events.clear();
    form.focus(c("eA"));
    EXPECT_TRUE(events.empty());
}

TEST_F(Focus, AnExitHandlerThatMovesTheFocusElsewhereWins) {
    form.focus(c("eA"));
    // The handler runs inside focus(eB) and starts a second move. That inner move must not run
    // eA's exit again, or the handler would call itself without end. Once it has entered eC, the
    // outer move finds itself overtaken and stops.
    c("eA").onExit = [&] {
        events.push_back("exit eA");
        form.focus(c("eC"));
    };
    events.clear();
    form.focus(c("eB"));
    // eB never gets the focus: the handler's later move wins.
    EXPECT_EQ(events, (std::vector<std::string>{"exit eA", "enter eC"}));
    EXPECT_EQ(form.activeControl(), &c("eC"));
}

TEST_F(Focus, AnExitHandlerThatKeepsTheFocusRunsNoFurtherEvents) {
    form.focus(c("eA"));
    c("eA").onExit = [&] {
        events.push_back("exit eA");
        // Focusing the control that still has the focus runs no events, but it does count as the
        // latest move and so cancels the one to eB.
        form.focus(c("eA"));
    };
    events.clear();
    form.focus(c("eB"));
    EXPECT_EQ(events, (std::vector<std::string>{"exit eA"}));
    EXPECT_EQ(form.activeControl(), &c("eA"));
}

TEST_F(Focus, AnEnterHandlerThatMovesTheFocusLeavesItsOwnControl) {
    c("eB").onEnter = [&] {
        events.push_back("enter eB");
        // eB is already the active control when its enter handler runs, so moving on is a full
        // move and eB gets its exit.
        form.focus(c("eC"));
    };
    form.focus(c("eB"));
    EXPECT_EQ(events, (std::vector<std::string>{"enter eB", "exit eB", "enter eC"}));
    EXPECT_EQ(form.activeControl(), &c("eC"));
}

TEST_F(Focus, OnlyEnabledVisibleWindowedControlsTakeIt) {
    auto& panelForm = makeForm({
        {.kind = Kind::Panel, .name = "pan"},
        {.kind = Kind::Edit, .name = "eIn", .parent = "pan"},
        {.kind = Kind::Label, .name = "lbl"},
    });
    auto& inner = panelForm.control("eIn");
    EXPECT_TRUE(inner.canFocus());
    panelForm.control("pan").setVisible(false);
    EXPECT_FALSE(inner.canFocus());
    // Shown again before it is disabled, so that each state of the panel is tested alone. The edit
    // itself stays visible and enabled throughout; its parent alone decides.
    panelForm.control("pan").setVisible(true);
    panelForm.control("pan").setEnabled(false);
    EXPECT_FALSE(inner.canFocus());
    EXPECT_FALSE(panelForm.control("lbl").canFocus());
    try {
        // canFocus only reports, while setFocus throws when the control cannot take the focus.
        inner.setFocus();
        FAIL() << "focused a control inside a disabled panel";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EInvalidOperation");
        EXPECT_STREQ(error.what(), "Cannot focus a disabled or invisible window");
    }
}

TEST_F(Focus, MissingControlsAndWrongKindsAreNamed) {
    try {
        form.control("eNada");
        FAIL();
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "TFormTeste has no control eNada");
    }
    try {
        form.get<ui::Edit>("lbl");
        FAIL();
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "TFormTeste: lbl is of kind Label, not Edit");
    }
    // Compares addresses: get gives the same control as control(), only typed, not a copy.
    EXPECT_EQ(&form.get<ui::Edit>("eA"), &c("eA"));
}

// A small tree with one control for each reason Tab has to pass something over: a container, a
// disabled or invisible edit, one that is no tab stop, and a label.
class TabOrder : public FormFixture {
protected:
    // Declared out of Tab order on purpose: the group comes first by tab order, the panel
    // holds a disabled and an invisible edit, the label is never in the list.
    TabOrder()
        : form(makeForm({
              {.kind = Kind::Edit, .name = "eLast", .tabOrder = 3},
              {.kind = Kind::Panel, .name = "pan", .tabOrder = 1},
              {.kind = Kind::Edit, .name = "ePan2", .parent = "pan", .tabOrder = 1},
              {.kind = Kind::Edit, .name = "ePan1", .parent = "pan", .tabOrder = 0},
              {.kind = Kind::Edit, .name = "eOff", .parent = "pan", .enabled = false},
              {.kind = Kind::Edit, .name = "eHidden", .parent = "pan", .visible = false},
              {.kind = Kind::GroupBox, .name = "grp", .tabOrder = 0},
              {.kind = Kind::Edit, .name = "eGrp", .parent = "grp"},
              {.kind = Kind::Edit, .name = "eNoStop", .parent = "grp", .tabStop = false},
              {.kind = Kind::Label, .name = "lbl", .tabOrder = 2},
              {.kind = Kind::Edit, .name = "eMid", .tabOrder = 2},
          })) {}

    // The name of the control Tab would reach from `from`, or from the form itself when that is
    // null. Names instead of pointers make a failed comparison readable.
    std::string next(const char* from, bool forward) {
        const ui::Control* start = from ? &form.control(from) : nullptr;
        const ui::Control* found = form.findNextControl(start, forward);
        return found ? found->name() : "none";
    }

    ui::Form& form;
};

TEST_F(TabOrder, ListIsDepthFirstByTabOrderWithoutLabels) {
    std::vector<std::string> names;
    for (const ui::Control* c : form.tabOrderList())
        names.push_back(c->name());
    // Containers and controls that cannot take the focus are in the list too; skipping them is
    // left to findNextControl. Siblings without a tab order follow the numbered ones as declared:
    // eOff, then eHidden, after ePan2.
    EXPECT_EQ(names, (std::vector<std::string>{"grp", "eGrp", "eNoStop", "pan", "ePan1", "ePan2",
                                               "eOff", "eHidden", "eMid", "eLast"}));
}

TEST_F(TabOrder, NextAndPreviousSkipWhatCannotTakeTheFocus) {
    EXPECT_EQ(next("eGrp", true), "ePan1"); // not a tab stop, then the panel itself
    EXPECT_EQ(next("ePan2", true), "eMid"); // disabled and invisible skipped
    EXPECT_EQ(next("eLast", true), "eGrp"); // round the end
    // Going back passes eHidden and eOff in the same way.
    EXPECT_EQ(next("eMid", false), "ePan2");
    EXPECT_EQ(next("eGrp", false), "eLast"); // round the start
}

TEST_F(TabOrder, FromTheFormForwardIsTheFirstAndBackwardTheLast) {
    EXPECT_EQ(next(nullptr, true), "eGrp");
    EXPECT_EQ(next(nullptr, false), "eLast");
    // The state is read at each search, so disabling the last control makes the one before it the
    // last.
    form.control("eLast").setEnabled(false);
    EXPECT_EQ(next(nullptr, false), "eMid");
}

TEST_F(TabOrder, TabKeyMovesToTheNextTabStopWithoutKeyEvents) {
    // With preview on, the form's onKeyDown sees ordinary keys first. A count of 0 therefore shows
    // that Tab is dealt with before the preview.
    form.setKeyPreview(true);
    int keysSeen = 0;
    form.onKeyDown = [&](int&) { ++keysSeen; };
    form.focus(form.control("ePan2"));
    form.key(ui::keys::Tab);
    EXPECT_EQ(form.activeControl(), &form.control("eMid"));
    EXPECT_EQ(keysSeen, 0);
}

class Keys : public FormFixture {
protected:
    Keys()
        : form(makeForm({
              {.kind = Kind::Edit, .name = "eA", .text = "abc"},
              {.kind = Kind::Edit, .name = "eB"},
              {.kind = Kind::Button, .name = "btOk", .text = "Ok", .isDefault = true},
          })) {
        form.setKeyPreview(true);
        // Entering the edit from the program selects all of "abc", which decides what the first
        // typed character replaces.
        edit.setFocus();
        edit.onChange = [this] { events.push_back("change " + edit.text()); };
    }

    ui::Form& form;
    // Initialized from `form`, so it must stay declared after it.
    ui::Edit& edit = form.get<ui::Edit>("eA");
};

TEST_F(Keys, PreviewSeesTheKeyFirstAndCanConsumeIt) {
    form.onKeyDown = [&](int& key) {
        events.push_back("form down " + std::to_string(key));
        if (key == ui::keys::F5)
            key = 0;
    };
    edit.onKeyDown = [&](int& key) { events.push_back("edit down " + std::to_string(key)); };
    edit.onKeyPress = [&](char32_t& key) {
        events.push_back("edit press " + std::to_string(static_cast<int>(key)));
    };
    // A consumed key does not go through; the others do.
    EXPECT_FALSE(form.key(ui::keys::F5));
    // key returns true when no handler has set the key to 0. F5 (116) stopped at the form, so the
    // edit logs nothing for it; F6 (117) reaches both.
    EXPECT_TRUE(form.key(ui::keys::F6));
    // A character arrives as a key down with the code of its key, 88 for X, and then as a key
    // press with the character itself, 120 for "x".
    EXPECT_TRUE(form.typeChar(U'x'));
    // The edit was entered by the program, so its whole text was selected and "x" replaced it.
    EXPECT_EQ(events, (std::vector<std::string>{"form down 116", "form down 117", "edit down 117",
                                                "form down 88", "edit down 88", "edit press 120",
                                                "change x"}));
}

TEST_F(Keys, AKeyPressHandlerCanChangeOrSwallowTheCharacter) {
    edit.onKeyPress = [](char32_t& key) {
        if (key == U'.')
            key = U',';
        if (key == U'z')
            key = 0;
    };
    edit.selectAll();
    // "1" replaces the selected "abc", "." goes in as ",", "5" follows and "z" is dropped.
    form.typeText("1.5z");
    EXPECT_EQ(edit.text(), "1,5");
    EXPECT_FALSE(form.typeChar(U'z'));
    EXPECT_TRUE(form.typeChar(U'.'));
}

TEST_F(Keys, TypingReplacesTheSelectionAndBackspaceDeletes) {
    edit.select(1, 1);
    form.typeChar(U'X');
    EXPECT_EQ(edit.text(), "aXc");
    // The caret stands after the typed X, so Backspace removes just that. With a selection, as
    // below, it deletes the whole selection in one change.
    form.key(ui::keys::Backspace);
    EXPECT_EQ(edit.text(), "ac");
    edit.selectAll();
    form.key(ui::keys::Backspace);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(events, (std::vector<std::string>{"change aXc", "change ac", "change "}));
}

TEST_F(Keys, FormBackspaceHandlerMovesFocusButTheKeyStillReachesTheEdit) {
    form.onKeyDown = [&](int& key) {
        if (key == ui::keys::Backspace)
            form.selectNext(nullptr, false);
    };
    // Puts the caret at the end with nothing selected; otherwise Backspace would delete the whole
    // text instead of only "c".
    edit.select(3, 0);
    // The edit that receives the key is settled before the form's handler runs, so eA loses its
    // "c" although btOk has the focus by then.
    form.key(ui::keys::Backspace);
    EXPECT_EQ(form.activeControl(), &form.control("btOk"));
    EXPECT_EQ(edit.text(), "ab");
}

TEST_F(Keys, EnterClicksTheDefaultButtonBeforeAnyHandler) {
    int clicks = 0;
    form.control("btOk").onClick = [&] { ++clicks; };
    edit.onKeyPress = [&](char32_t&) { events.push_back("press"); };
    EXPECT_FALSE(form.key(ui::keys::Enter));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(events.empty());
    // Without a default button Enter reaches the edit as a character.
    form.get<ui::Button>("btOk").setDefault(false);
    // Only the press is logged and no change: Enter reaches the handler but adds nothing to the
    // text.
    form.key(ui::keys::Enter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"press"}));
}

TEST_F(Keys, MaxLengthAndUpperCaseApplyToTyping) {
    auto& flags =
        makeForm({{.kind = Kind::Edit, .name = "eFlag1", .maxLength = 3, .upperCase = true}});
    auto& flag = flags.get<ui::Edit>("eFlag1");
    flag.setFocus();
    // The fourth letter finds the limit of 3 reached and is dropped; the others are stored in
    // upper case.
    flags.typeText("abcd");
    EXPECT_EQ(flag.text(), "ABC");
}

} // namespace
