// The clerk's and the program's actions on controls: focus, type, key, set, click, pick and
// edit-cell.

#include "host/script/commands.h"
#include "host/script/session.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/script_error.h"
#include "platform/ui/utf8.h"

#include <map>

namespace script {
namespace {

using ui::ScriptError;

// Returns a reference and throws on a wrong class, so callers can chain a call without testing for
// null. The caller's text ends the message by saying what the control lacks.
template <class T> T& as(ui::Control& control, std::string_view what) {
    if (auto* typed = dynamic_cast<T*>(&control))
        return *typed;
    throw ScriptError(control.name() + " is a " + std::string(ui::kindName(control.kind())) + ": " +
                      std::string(what));
}

// Only these two lower-case words count; "True" or "1" is an error rather than false.
bool truthValue(std::string_view text) {
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    throw ScriptError("expected true or false, not " + quote(text));
}

/// The clerk clicks into the control: it must be able to take the focus.
void focusAsClerk(ui::Control& control) {
    // The test comes before the focus is moved, so a refused control leaves the focus where it
    // was.
    if (!control.canFocus())
        throw ScriptError(control.name() + " cannot take the focus (" +
                          (control.isWindowed() ? "disabled or invisible" : "it has no window") +
                          ")");
    control.form()->focusByMouse(control);
}

void focusCommand(Session& session, const Arguments& args) {
    focusAsClerk(session.control(args[0]));
}

void typeCommand(Session& session, const Arguments& args) {
    ui::Control& control = session.control(args[0]);
    // The focus must come first: typeText below is called on the form and names no control, so the
    // text goes where the focus is.
    focusAsClerk(control);
    // The whole text is selected first: in a date picker that is its first section.
    if (auto* picker = dynamic_cast<ui::DatePicker*>(&control))
        picker->selectSection(ui::DatePicker::Section::Day);
    else
        as<ui::Edit>(control, "only edits and date pickers are typed into (pick chooses in a "
                              "combo box)")
            .selectAll();
    // Since the selection covers the old text of an edit, typing replaces it instead of adding to
    // it.
    control.form()->typeText(args[1]);
}

void keyCommand(Session& session, const Arguments& args) {
    static const std::map<std::string, int, std::less<>> named = {
        {"Enter", ui::keys::Enter},         {"Esc", ui::keys::Escape},  {"Tab", ui::keys::Tab},
        {"Backspace", ui::keys::Backspace}, {"F5", ui::keys::F5},       {"F6", ui::keys::F6},
        {"Left", ui::keys::Left},           {"Right", ui::keys::Right}, {"Up", ui::keys::Up},
        {"Down", ui::keys::Down},
    };
    // Keys go to the top form and whatever it has focused; the command names no control.
    ui::Form& form = session.topForm();
    if (const auto found = named.find(args[0]); found != named.end()) {
        form.key(found->second);
        return;
    }
    // Length is counted in decoded characters, not bytes, so "ç" is one key although UTF-8 stores
    // it in two bytes. Key names are case-sensitive: "enter" is not in the map and fails here as
    // five characters.
    const std::u32string character = ui::decodeUtf8(args[0]);
    if (character.size() != 1)
        throw ScriptError(
            "unknown key " + quote(args[0]) +
            " (Enter, Esc, Tab, Backspace, F5, F6, Left, Right, Up, Down or one character)");
    form.typeChar(character[0]);
}

void setCommand(Session& session, const Arguments& args) {
    const std::string& target = args[0];
    const auto dot = target.find('.');
    ui::Control& control = session.control(target.substr(0, dot));
    // No dot leaves the property empty, which the next test treats like text.
    const std::string property = dot == std::string::npos ? "" : target.substr(dot + 1);
    if (property.empty() || property == "text") {
        // This is the program's way in: unlike type, click and pick, set neither moves the focus
        // nor tests whether the clerk could reach the control.
        control.setText(args[1]);
    } else if (property == "checked") {
        as<ui::CheckableControl>(control, "it has no checked state")
            .setChecked(truthValue(args[1]));
    } else if (property == "itemindex") {
        // The index is passed on as written, without the shift by one that rows get in edit-cell.
        as<ui::ComboBox>(control, "it has no items")
            .setItemIndex(wholeNumberArgument(args[1], "the item index"));
    } else {
        throw ScriptError("set knows text, checked and itemindex, not " + quote(property));
    }
}

void clickCommand(Session& session, const Arguments& args) {
    ui::Control& control = session.control(args[0]);
    // A click asks for acceptsInput, not canFocus, and does not move the focus here, so a control
    // that cannot take the focus may still be clicked.
    if (!control.acceptsInput())
        throw ScriptError(control.name() + " cannot be clicked: it or its container is " +
                          (control.enabled() ? "invisible" : "disabled"));
    control.clerkClick();
}

void pickCommand(Session& session, const Arguments& args) {
    auto& combo = as<ui::ComboBox>(session.control(args[0]), "only combo boxes have items");
    // The item is looked up before the focus moves, so a misspelt item changes nothing on the
    // screen and the error can list the valid ones.
    const int index = combo.indexOf(args[1]);
    if (index < 0) {
        std::string items;
        for (const auto& item : combo.items())
            items += (items.empty() ? "" : ", ") + quote(item);
        throw ScriptError(combo.name() + " has no item " + quote(args[1]) + " (items: " + items +
                          ")");
    }
    focusAsClerk(combo);
    combo.clerkPick(index);
}

void editCellCommand(Session& session, const Arguments& args) {
    auto& grid = as<ui::Grid>(session.control(args[0]), "only grids have cells");
    // The script counts rows from 1 and the grid from 0, so row 1 is passed as 0.
    grid.clerkEditCell(wholeNumberArgument(args[1], "the row") - 1, args[2], args[3]);
}

constexpr CommandSpec commands[] = {
    {"focus", 1, 1, focusCommand, "focus NAME"},
    {"type", 2, 2, typeCommand, "type NAME TEXT"},
    {"key", 1, 1, keyCommand, "key Enter|Esc|Tab|Backspace|F5|F6|Left|Right|Up|Down|CHARACTER"},
    {"set", 2, 2, setCommand, "set NAME[.checked|.itemindex] VALUE"},
    {"click", 1, 1, clickCommand, "click NAME"},
    {"pick", 2, 2, pickCommand, "pick NAME ITEM"},
    {"edit-cell", 4, 4, editCellCommand, "edit-cell GRID ROW FIELD VALUE"},
};

} // namespace

std::span<const CommandSpec> inputCommands() {
    return commands;
}

} // namespace script
