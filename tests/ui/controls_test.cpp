/*
 * Pins how the controls behave without a real window: which events fire and in what order, where
 * the focus goes, how text and numbers are shown and read, and what is refused with an error.
 * Tests that need a form describe its controls as a list for makeForm and fetch them by name,
 * logging to the fixture's events; others build a single control directly. The clerk methods,
 * typeText and key stand for user input, while the setters are the program's own changes and may
 * fire less or nothing.
 */
#include "form_fixture.h"
#include "platform/error.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/container.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/numeric_edit.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/script_error.h"
#include "platform/ui/spin_edit.h"

using ui::Kind;

namespace {

class Controls : public FormFixture {
protected:
    // cLambre and cCirva share grpA, while cOutro sits on the form itself, so there are two
    // separate radio groups. The parent must come before its children in the list.
    Controls()
        : form(makeForm({
              {.kind = Kind::Edit, .name = "eCodigo"},
              {.kind = Kind::CheckBox, .name = "cb50000", .text = "50.000"},
              {.kind = Kind::GroupBox, .name = "grpA"},
              {.kind = Kind::RadioButton, .name = "cLambre", .parent = "grpA", .checked = true},
              {.kind = Kind::RadioButton, .name = "cCirva", .parent = "grpA"},
              {.kind = Kind::RadioButton, .name = "cOutro"},
              {.kind = Kind::ComboBox, .name = "eAutomatico", .items = {"SIM", "NAO"}},
              {.kind = Kind::Label, .name = "Label84", .text = "5000001"},
          })) {}

    // Logs the mouse and click events of a control under its name.
    void logClicks(ui::Control& c) {
        // Replaces the handlers that the control had for these four events. The control is
        // captured by reference and must outlive them.
        c.onMouseDown = [this, &c] { events.push_back("down " + c.name()); };
        c.onClick = [this, &c] { events.push_back("click " + c.name()); };
        c.onMouseUp = [this, &c] { events.push_back("up " + c.name()); };
        c.onChange = [this, &c] { events.push_back("change " + c.name()); };
    }

    ui::Form& form;
};

TEST_F(Controls, CheckedSetByTheProgramClicksOnlyOnARealChange) {
    auto& box = form.get<ui::CheckBox>("cb50000");
    logClicks(box);
    // Three calls give two clicks: false to true, no change, then true to false. No mouse or focus
    // event is logged, since no clerk was involved.
    box.setChecked(true);
    box.setChecked(true);
    box.setChecked(false);
    EXPECT_EQ(events, (std::vector<std::string>{"click cb50000", "click cb50000"}));
}

TEST_F(Controls, AClerksClickFocusesThenMouseDownToggleClickMouseUp) {
    auto& box = form.get<ui::CheckBox>("cb50000");
    logFocusEvents(form);
    logClicks(box);
    form.control("eCodigo").setFocus();
    // Drops what focusing eCodigo logged, so that the list starts with the clerk's click.
    events.clear();
    box.clerkClick();
    EXPECT_TRUE(box.checked());
    EXPECT_EQ(events, (std::vector<std::string>{"exit eCodigo", "enter cb50000", "down cb50000",
                                                "click cb50000", "up cb50000"}));
}

TEST_F(Controls, ADisabledControlIgnoresTheClerksClick) {
    auto& box = form.get<ui::CheckBox>("cb50000");
    box.setEnabled(false);
    box.clerkClick();
    EXPECT_FALSE(box.checked());
}

TEST_F(Controls, LabelsClickWithoutTakingTheFocus) {
    auto& label = form.control("Label84");
    form.control("eCodigo").setFocus();
    logClicks(label);
    label.clerkClick();
    EXPECT_EQ(events, (std::vector<std::string>{"down Label84", "click Label84", "up Label84"}));
    EXPECT_EQ(form.activeControl(), &form.control("eCodigo"));
}

TEST_F(Controls, RadioButtonsUncheckTheirSiblingsInTheSameContainer) {
    auto& lambre = form.get<ui::RadioButton>("cLambre");
    auto& cirva = form.get<ui::RadioButton>("cCirva");
    auto& outro = form.get<ui::RadioButton>("cOutro");
    // Only the two buttons in grpA are logged, so the click of cOutro does not appear in events.
    logClicks(lambre);
    logClicks(cirva);
    outro.setChecked(true); // another container: the group keeps its choice
    EXPECT_TRUE(lambre.checked());
    cirva.setChecked(true);
    EXPECT_FALSE(lambre.checked());
    EXPECT_TRUE(outro.checked());
    cirva.setChecked(true);   // already checked: no click
    lambre.setChecked(false); // unchecking clicks nothing
    // The one entry comes from the first check of cCirva; cLambre losing its check in the same
    // step logs nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"click cCirva"}));
    // Only the checked button of a group is a Tab stop.
    EXPECT_TRUE(cirva.tabStop());
    EXPECT_FALSE(lambre.tabStop());
}

TEST_F(Controls, ComboChangesByTheProgramAreSilentAndTheClerksPickClicksThenChanges) {
    auto& combo = form.get<ui::ComboBox>("eAutomatico");
    logClicks(combo);
    combo.setItemIndex(1);
    EXPECT_EQ(combo.text(), "NAO");
    combo.setText("SIM");
    EXPECT_EQ(combo.itemIndex(), 0);
    combo.setText("TALVEZ"); // a drop-down list shows only its items
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.text(), "");
    // An index beyond the two items clears the choice when the program sets it, whereas a clerk's
    // pick of a missing item is an error.
    combo.setItemIndex(7);
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_TRUE(events.empty());
    combo.clerkPick(1);
    EXPECT_EQ(combo.text(), "NAO");
    EXPECT_EQ(events, (std::vector<std::string>{"click eAutomatico", "change eAutomatico"}));
    EXPECT_THROW(combo.clerkPick(2), platform::Error);
}

TEST_F(Controls, ADropDownComboKeepsATextThatIsNoItem) {
    // In this style the text stands on its own and the index follows it: C matches no item and
    // gives -1, B gives 1.
    ui::ComboBox combo("eLivre", ui::ComboStyle::DropDown);
    combo.setItems({"A", "B"});
    combo.setText("C");
    EXPECT_EQ(combo.text(), "C");
    EXPECT_EQ(combo.itemIndex(), -1);
    combo.setText("B");
    EXPECT_EQ(combo.itemIndex(), 1);
}

TEST(NumericEdit, WritingRoundsToTheDecimalsAndReadingUsesTheRoundedText) {
    ui::NumericEdit value("vICMS_Entrada", 4, ui::NumberDisplay::Float);
    // At four decimals 12.34567 becomes 12,3457, and later sums use that shown value, not the
    // number that was written.
    value.setValue(12.34567);
    EXPECT_EQ(value.text(), "12,3457");
    EXPECT_EQ(value.value(), 12.3457);
    EXPECT_EQ(value.value() + 1, 13.3457);

    ui::NumericEdit money("eNF", 2);
    EXPECT_EQ(money.text(), "0,00");
    // The double nearest to 2.675 lies just below it, so it rounds to 2,67; 0.125 is exact, and
    // its half rounds away from zero to 0,13.
    money.setValue(2.675);
    EXPECT_EQ(money.text(), "2,67");
    money.setValue(0.125);
    EXPECT_EQ(money.text(), "0,13");
    money.setValue(1234567.891);
    EXPECT_EQ(money.text(), "1.234.567,89");
    // On reading, the point is a thousands separator and the comma marks the decimals, so this is
    // 1234.5.
    money.setText("1.234,5");
    EXPECT_EQ(money.value(), 1234.5);
    // Text that is not a number reads as 0 and raises no error.
    for (const char* unreadable : {"", "-", "12a", "1,2,3"}) {
        money.setText(unreadable);
        EXPECT_EQ(money.value(), 0) << unreadable;
    }
    // A trailing comma is accepted, as it stands while a decimal is still being typed.
    money.setText("12,");
    EXPECT_EQ(money.value(), 12);
}

TEST(NumericEdit, ChangeFiresOnlyWhenTheTextReallyChanges) {
    ui::NumericEdit cell("VlBalcao5", 2);
    int changes = 0;
    cell.onChange = [&] { ++changes; };
    // The cell starts at 0,00, so this call makes the one change counted for the three writes.
    cell.setValue(10);
    cell.setValue(10.001); // still shows 10,00
    cell.setText("10,00");
    EXPECT_EQ(changes, 1);
    cell.setDecimals(3); // rewritten as 10,000
    EXPECT_EQ(cell.text(), "10,000");
    EXPECT_EQ(changes, 2);
}

TEST_F(Controls, NumericEditTypingTakesDigitsCommaAndMinusOnly) {
    auto& cellForm = makeForm({{.kind = Kind::NumericEdit, .name = "eIPI_Entrada"},
                               {.kind = Kind::NumericEdit, .name = "vIPI", .readOnly = true}});
    auto& cell = cellForm.get<ui::NumericEdit>("eIPI_Entrada");
    cell.setFocus();
    // With the starting 0,00 selected, the typed digits replace it; "." and "a" are refused, which
    // leaves 15.
    cell.selectAll();
    cellForm.typeText("1.5a");
    // The "." is the screen's key handler's to convert; the cell itself refuses it.
    EXPECT_EQ(cell.text(), "15");
    auto& locked = cellForm.get<ui::NumericEdit>("vIPI");
    locked.setFocus();
    // With the text selected, a 9 would replace 0,00 if the read-only cell accepted it.
    locked.selectAll();
    cellForm.typeText("9");
    EXPECT_EQ(locked.text(), "0,00");
}

TEST_F(Controls, AnEditEnteredByTabOrProgramSelectsItsTextAndOneClickedIntoDoesNot) {
    auto& editForm = makeForm({{.kind = Kind::Edit, .name = "eCodigo", .text = "0"},
                               {.kind = Kind::Edit, .name = "eNome", .text = "abc"}});
    auto& codigo = editForm.get<ui::Edit>("eCodigo");
    auto& nome = editForm.get<ui::Edit>("eNome");
    std::string selectedOnEnter;
    codigo.onEnter = [&] { selectedOnEnter = codigo.selectedText(); };
    codigo.setFocus();
    EXPECT_EQ(selectedOnEnter, "0"); // selected before the enter handler runs
    // The selected 0 is replaced by the first digit; otherwise it would remain in the code.
    editForm.typeText("1000001");
    EXPECT_EQ(codigo.text(), "1000001");

    editForm.key(ui::keys::Tab);
    EXPECT_EQ(nome.selectedText(), "abc");
    // select takes a start and a length: this puts the caret after the "a" with nothing selected.
    nome.select(1, 0);
    codigo.setFocus();
    nome.clerkClick();
    // A click keeps the caret where it was: typing inserts.
    EXPECT_EQ(nome.selectedText(), "");
    editForm.typeText("X");
    EXPECT_EQ(nome.text(), "aXbc");
}

TEST_F(Controls, NumericEditShowsWhatWasTypedInItsFormatBeforeTheExitHandlerRuns) {
    auto& cellForm = makeForm({{.kind = Kind::NumericEdit, .name = "VlCalculado2"},
                               {.kind = Kind::Edit, .name = "eCodigo"}});
    auto& cell = cellForm.get<ui::NumericEdit>("VlCalculado2");
    std::string seenOnExit;
    cell.onExit = [&] { seenOnExit = cell.text(); };
    cell.setFocus();
    cell.selectAll();
    // While the cell has the focus the text stays as typed, with three decimals and no thousands
    // point; formatting waits for the exit.
    cellForm.typeText("1234,567");
    EXPECT_EQ(cell.text(), "1234,567");
    cellForm.control("eCodigo").setFocus();
    // Rounded half away from zero to the cell's two decimals, with the thousands separator.
    EXPECT_EQ(seenOnExit, "1.234,57");
    EXPECT_EQ(cell.text(), "1.234,57");
}

TEST(SpinEdit, ReadsAWholeNumberOrZero) {
    ui::SpinEdit spin("eValor");
    EXPECT_EQ(spin.value(), 0);
    spin.setValue(-10);
    EXPECT_EQ(spin.text(), "-10");
    EXPECT_EQ(spin.value(), -10);
    // A text with decimals is not cut to 1 but reads as 0.
    spin.setText("1,5");
    EXPECT_EQ(spin.value(), 0);
}

TEST(DatePicker, TextIsTheDateAndTheClerksChangeFiresChange) {
    ui::DatePicker picker("eData");
    int changes = 0;
    picker.onChange = [&] { ++changes; };
    // The program's change sets the date silently; only the clerk's change below is counted.
    picker.setText("05/03/2024");
    EXPECT_EQ(picker.date(), os::Date::fromYmd(2024, 3, 5));
    EXPECT_EQ(changes, 0);
    picker.clerkSetDate(os::Date::fromYmd(2024, 3, 6));
    EXPECT_EQ(picker.text(), "06/03/2024");
    EXPECT_EQ(changes, 1);
    // A well-formed text whose day does not exist is refused, not moved into March.
    EXPECT_THROW(picker.setText("31/02/2024"), platform::Error);
}

TEST_F(Controls, ButtonClickSetsTheModalResultBeforeItsHandler) {
    auto& dialog = makeForm(
        {{.kind = Kind::Button, .name = "btOk", .modalResult = ui::ModalResult::Ok}}, "TFormFlags");
    ui::ModalResult seen = ui::ModalResult::None;
    // The result is read inside the handler, because reading it after the click could not show
    // which came first.
    dialog.control("btOk").onClick = [&] { seen = dialog.modalResult(); };
    dialog.control("btOk").click();
    EXPECT_EQ(seen, ui::ModalResult::Ok);
}

TEST_F(Controls, GridShowsAndEditsItsSourceButNotReadOnlyColumns) {
    auto& list = makeForm({{.kind = Kind::Grid, .name = "DBGrid1"}}, "TFrmLote");
    auto& grid = list.get<ui::Grid>("DBGrid1");
    ui::MemoryDataSource rows({"Codigo", "Flag1"});
    rows.appendRow({"1000001", ""});
    grid.setColumns({{.field = "Codigo", .readOnly = true}, {.field = "Flag1"}});
    grid.setDataSource(&rows);
    int repaints = 0;
    // The comparison adds 1 for a row notice and 0 for other properties. Subscribing after the
    // setup keeps the first row out of the count.
    grid.subscribe([&](ui::Control&, ui::Property p) { repaints += p == ui::Property::Rows; });

    // One value for two fields: the row is still accepted, and its Flag1 can be edited afterwards.
    rows.appendRow({"1000002"});
    EXPECT_EQ(grid.rowCount(), 2);
    grid.clerkEditCell(1, "Flag1", "7");
    EXPECT_EQ(grid.cellText(1, "Flag1"), "7");
    EXPECT_EQ(rows.currentRow(), 1);
    EXPECT_EQ(list.activeControl(), &grid);
    EXPECT_GE(repaints, 2);
    // Three refusals follow: a read-only column, row 2 when the rows are 0 and 1, and a column
    // that has been hidden.
    EXPECT_THROW(grid.clerkEditCell(0, "Codigo", "5"), ui::ScriptError);
    EXPECT_THROW(grid.clerkEditCell(2, "Flag1", "5"), ui::ScriptError);
    grid.setColumnVisible("Flag1", false);
    EXPECT_THROW(grid.clerkEditCell(0, "Flag1", "5"), ui::ScriptError);
    // rows is a local and ends before the form that holds the grid, so the grid must let go of it
    // first.
    grid.setDataSource(nullptr);
}

TEST_F(Controls, PopupMenuItemsClickWithoutFocus) {
    auto& list = makeForm(
        {{.kind = Kind::SpeedButton, .name = "btnPromo"},
         {.kind = Kind::PopupMenu, .name = "PopupMenu1"},
         {.kind = Kind::MenuItem, .name = "ODAS1", .parent = "PopupMenu1", .text = "TODAS"}},
        "TFrmLote");
    auto& menu = list.get<ui::PopupMenu>("PopupMenu1");
    // The menu opens only through the button's handler, so a popup count of 1 shows that the
    // clerk's click reached it.
    list.control("btnPromo").onClick = [&] { menu.popup(10, 30); };
    list.control("ODAS1").onClick = [&] { events.push_back("TODAS"); };
    list.control("btnPromo").clerkClick();
    list.control("ODAS1").clerkClick();
    EXPECT_EQ(menu.popupCount(), 1);
    EXPECT_EQ(menu.popupY(), 30);
    EXPECT_EQ(events, (std::vector<std::string>{"TODAS"}));
    // No control had the focus at the start, and neither the speed button nor the menu item took
    // it.
    EXPECT_EQ(list.activeControl(), nullptr);
}

TEST_F(Controls, ListenersHearWhichPropertyChanged) {
    std::vector<std::pair<std::string, ui::Property>> heard;
    // The form passes on its controls' changes as well as its own; for its own the control is
    // null, so the form's name is logged.
    const int id = form.subscribe([&](ui::Form&, ui::Control* c, ui::Property p) {
        heard.emplace_back(c ? c->name() : form.name(), p);
    });
    form.control("eCodigo").setColor(ui::colors::LockedGrey);
    form.control("eCodigo").setColor(ui::colors::LockedGrey); // no change, no notice
    form.setCaption("Cálculos");
    form.unsubscribe(id);
    // Made after unsubscribing, so this change must not appear in the list.
    form.control("eCodigo").setVisible(false);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, ui::Property>>{
                         {"eCodigo", ui::Property::Color}, {"TFormTeste", ui::Property::Caption}}));
}

TEST_F(Controls, APanelsBorderComesFromTheLayoutAndEachChangeIsHeard) {
    ui::Form& panels = makeForm({{.kind = Kind::Panel, .name = "pan"},
                                 {.kind = Kind::Panel,
                                  .name = "Panel2",
                                  .borderWidth = 3,
                                  .borderColor = ui::colors::Red}});
    // A panel declared without a border has width 0.
    EXPECT_EQ(panels.get<ui::Panel>("pan").borderWidth(), 0);
    auto& framed = panels.get<ui::Panel>("Panel2");
    EXPECT_EQ(framed.borderWidth(), 3);
    EXPECT_EQ(framed.borderColor(), ui::colors::Red);
    int heard = 0;
    const int id = panels.subscribe([&](ui::Form&, ui::Control* c, ui::Property p) {
        heard += c == &framed && p == ui::Property::Border;
    });
    // The width goes from 3 to 0 here and is heard, the next call changes nothing, and the new
    // colour is heard: two notices in all.
    framed.setBorderWidth(-2); // no frame, not a negative one
    framed.setBorderWidth(0);
    framed.setBorderColor(ui::colors::Highlight);
    panels.unsubscribe(id);
    EXPECT_EQ(framed.borderWidth(), 0);
    EXPECT_EQ(heard, 2);
}

TEST_F(Controls, DeclaringADuplicateOrAnOrphanIsRefusedWithNames) {
    // Caught by hand because the full message is checked, form and component names included, which
    // EXPECT_THROW cannot do. FAIL is reached only if makeForm accepts the list.
    try {
        makeForm({{.kind = Kind::Edit, .name = "eA"}, {.kind = Kind::Edit, .name = "eA"}});
        FAIL();
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "TFormTeste: a component named eA already exists");
    }
    try {
        // No component named pan was declared earlier in the list, so the edit has nowhere to go.
        makeForm({{.kind = Kind::Edit, .name = "eA", .parent = "pan"}});
        FAIL();
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "TFormTeste: the parent pan of eA is not declared before it");
    }
}

} // namespace

TEST_F(Controls, TypingEditsCharactersNotBytesWhereverTheCaretStands) {
    // Five characters but eight bytes in UTF-8, so counting bytes would put the caret inside a
    // letter.
    auto& editForm = makeForm({{.kind = Kind::Edit, .name = "eNome", .text = "açãoé"}});
    auto& nome = editForm.get<ui::Edit>("eNome");
    std::vector<std::string> changes;
    nome.onChange = [&] { changes.push_back(nome.text()); };
    nome.setFocus();
    nome.select(1, 2); // "çã"
    EXPECT_EQ(nome.selectedText(), "çã");
    editForm.typeText("Ü");
    EXPECT_EQ(nome.text(), "aÜoé");
    // The caret stands after the typed Ü: the first Backspace removes that whole letter and the
    // second removes the "a".
    editForm.key(ui::keys::Backspace);
    editForm.key(ui::keys::Backspace);
    EXPECT_EQ(nome.text(), "oé");
    // Backspace at the start and a character typed over the same one change nothing.
    editForm.key(ui::keys::Backspace);
    nome.select(0, 1);
    editForm.typeText("o");
    EXPECT_EQ(changes, (std::vector<std::string>{"aÜoé", "aoé", "oé"}));
    // The program's text puts the caret at the start; the count follows the new text.
    nome.setText("ñ");
    // The caret is at the start, so the character goes before the ñ and not after it.
    editForm.typeText("€");
    EXPECT_EQ(nome.text(), "€ñ");
    nome.selectAll();
    EXPECT_EQ(nome.selLength(), 2);
    nome.setMaxLength(3);
    nome.select(2, 0);
    // The limit of 3 counts characters: the text has two of them, though five bytes, so x still
    // fits while y and z are dropped.
    editForm.typeText("xyz");
    EXPECT_EQ(nome.text(), "€ñx");
}
