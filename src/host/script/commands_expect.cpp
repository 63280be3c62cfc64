// Expectations on what the forms show: expect, expect-focus, expect-cell, expect-column and
// expect-file; write-file puts a file in place for a screen to read.

#include "host/script/commands.h"
#include "host/script/session.h"
#include "platform/os/text_file.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/script_error.h"

namespace script {
namespace {

using ui::ScriptError;

// The words are the ones the set command accepts, and they are compared as text, so a script must
// write them in lower case.
std::string truth(bool value) {
    return value ? "true" : "false";
}

/// The property as the script writes it.
std::string propertyText(const ui::Control& control, std::string_view property) {
    // Property names are matched exactly. The first group is answered by every control; checked,
    // itemindex and rows depend on the control's class.
    if (property == "text")
        return control.text();
    if (property == "enabled")
        return truth(control.enabled());
    if (property == "visible")
        return truth(control.visible());
    if (property == "readonly")
        return truth(control.readOnly());
    if (property == "tabstop")
        return truth(control.tabStop());
    if (property == "color")
        return std::to_string(control.color());
    if (property == "fontcolor")
        return std::to_string(control.fontColor());
    // When the cast fails, control falls through to the throw at the end, so asking for checked on
    // a control without that state is a script error, not "false". The itemindex and rows branches
    // work the same way.
    if (property == "checked")
        if (auto* box = dynamic_cast<const ui::CheckableControl*>(&control))
            return truth(box->checked());
    if (property == "itemindex")
        if (auto* combo = dynamic_cast<const ui::ComboBox*>(&control))
            return std::to_string(combo->itemIndex());
    if (property == "rows")
        if (auto* grid = dynamic_cast<const ui::Grid*>(&control))
            return std::to_string(grid->rowCount());
    throw ScriptError(control.name() + " (" + std::string(ui::kindName(control.kind())) +
                      ") has no property " + quote(property));
}

void expectCommand(Session& session, const Arguments& args) {
    const std::string& target = args[0];
    // The target is split at its first dot. Without one, substr(0, npos) keeps the whole target as
    // the name and the property defaults to text: "Total" reads the text of Total, "Total.color"
    // its colour number.
    const auto dot = target.find('.');
    const std::string name = target.substr(0, dot);
    const std::string property = dot == std::string::npos ? "text" : target.substr(dot + 1);
    const ui::Control& control = session.control(name);
    const std::string actual = propertyText(control, property);
    // Numbers are compared as text as well, so an expected "05" does not match an item index of 5.
    session.check(actual == args[1], target + " " + quote(args[1]), quote(actual));
}

void expectFocusCommand(Session& session, const Arguments& args) {
    const ui::Form& form = session.formOf(args[0]);
    const ui::Control& wanted = session.control(args[0]);
    const ui::Control* active = form.activeControl();
    // The controls are compared by address, so another control with the same name does not pass. A
    // form without an active control gives a failed expectation, not an error.
    session.check(active == &wanted, "the focus on " + wanted.name(),
                  active != nullptr ? "the focus on " + active->name() : "no focused control");
}

void expectCellCommand(Session& session, const Arguments& args) {
    const auto* grid = dynamic_cast<const ui::Grid*>(&session.control(args[0]));
    if (grid == nullptr)
        throw ScriptError(args[0] + " is not a grid");
    const std::string& rowText = args[1];
    const int row = wholeNumberArgument(rowText, "the row");
    // Rows are counted from 1 in scripts. A row outside the grid is a failed expectation, while a
    // row that is no number throws. With an empty grid every row number ends here, and the return
    // keeps cellText from being asked for a row that does not exist.
    if (row < 1 || row > grid->rowCount()) {
        session.check(false, args[0] + " row " + rowText + " " + args[2] + " " + quote(args[3]),
                      std::to_string(grid->rowCount()) + " rows");
        return;
    }
    // Script row 1 is grid row 0.
    const std::string actual = grid->cellText(row - 1, args[2]);
    session.check(actual == args[3],
                  args[0] + " row " + rowText + " " + args[2] + " " + quote(args[3]),
                  quote(actual));
}

/// The first column of the grid bound to FIELD: visible, readonly or title.
void expectColumnCommand(Session& session, const Arguments& args) {
    const auto* grid = dynamic_cast<const ui::Grid*>(&session.control(args[0]));
    if (grid == nullptr)
        throw ScriptError(args[0] + " is not a grid");
    const int index = grid->columnIndex(args[1]);
    // The index must be tested before it is used on columns(), since a field without a column
    // gives a negative one.
    if (index < 0)
        throw ScriptError(args[0] + " has no column for field " + args[1]);
    const ui::GridColumn& column = grid->columns()[index];
    const std::string& property = args[2];
    std::string actual;
    if (property == "visible")
        actual = truth(column.visible);
    else if (property == "readonly")
        actual = truth(column.readOnly);
    else if (property == "title")
        actual = column.title;
    else
        throw ScriptError("a grid column has no property " + quote(property));
    session.check(actual == args[3],
                  args[0] + " column " + args[1] + " " + property + " " + quote(args[3]),
                  quote(actual));
}

void expectFileCommand(Session& session, const Arguments& args) {
    const std::string path = pathInHome(session, args[0]);
    // A missing file is reported as a failed expectation, and the return keeps it from being read.
    if (!os::fileExists(path)) {
        session.check(false, "the file " + path, "no such file");
        return;
    }
    // Without TEXT, existence is enough. The success is still reported through the session, with
    // empty descriptions because there is no failure to describe.
    if (args.size() == 1) {
        session.check(true, "", "");
        return;
    }
    const std::string content = os::readTextFile(path);
    // TEXT may stand anywhere in the file and must match exactly, case included; an empty TEXT is
    // found in any file. The failure gives only the size, which keeps a long file out of the
    // message.
    session.check(content.find(args[1]) != std::string::npos,
                  "the file " + path + " to contain " + quote(args[1]),
                  std::to_string(content.size()) + " bytes without it");
}

constexpr CommandSpec commands[] = {
    {"expect", 2, 2, expectCommand, "expect NAME[.PROPERTY] VALUE"},
    {"expect-focus", 1, 1, expectFocusCommand, "expect-focus NAME"},
    {"expect-cell", 4, 4, expectCellCommand, "expect-cell GRID ROW FIELD VALUE"},
    {"expect-column", 4, 4, expectColumnCommand,
     "expect-column GRID FIELD visible|readonly|title VALUE"},
    {"expect-file", 1, 2, expectFileCommand, "expect-file PATH [TEXT]"},
};

} // namespace

std::span<const CommandSpec> expectCommands() {
    return commands;
}

} // namespace script
