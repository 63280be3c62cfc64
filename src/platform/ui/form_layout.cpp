/*
 * Turns a table of specs into live controls on a form. declare walks the specs in order: it finds
 * the parent by name, makeControl constructs the object for the kind, the form takes ownership,
 * and only then is the state set, first what belongs to the kind and then what controls have in
 * common. A parent must therefore come before its children. Nothing is rolled back when a spec
 * throws, so the controls added before it stay on the form.
 */
#include "platform/ui/form_layout.h"

#include "platform/error.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/container.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/spin_edit.h"

namespace ui {
namespace {

std::unique_ptr<Control> makeControl(const ControlSpec& spec) {
    switch (spec.kind) {
    case Kind::Label:
        return std::make_unique<Label>(spec.name);
    case Kind::Edit:
        return std::make_unique<Edit>(spec.name);
    case Kind::NumericEdit:
        return std::make_unique<NumericEdit>(spec.name, spec.decimals, spec.display);
    case Kind::CheckBox:
        return std::make_unique<CheckBox>(spec.name);
    case Kind::RadioButton:
        return std::make_unique<RadioButton>(spec.name);
    case Kind::ComboBox:
        return std::make_unique<ComboBox>(spec.name, spec.dropDownList ? ComboStyle::DropDownList
                                                                       : ComboStyle::DropDown);
    // Both kinds share one class; the kind passed on is what tells them apart later.
    case Kind::Button:
    case Kind::SpeedButton:
        return std::make_unique<Button>(spec.name, spec.kind);
    case Kind::Panel:
        return std::make_unique<Panel>(spec.name);
    case Kind::GroupBox:
        return std::make_unique<GroupBox>(spec.name);
    case Kind::DatePicker:
        return std::make_unique<DatePicker>(spec.name);
    case Kind::SpinEdit:
        return std::make_unique<SpinEdit>(spec.name);
    case Kind::Grid:
        return std::make_unique<Grid>(spec.name);
    case Kind::PopupMenu:
        return std::make_unique<PopupMenu>(spec.name);
    case Kind::MenuItem:
        return std::make_unique<MenuItem>(spec.name);
    }
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point here when a Kind is added; a value without a case ends in this throw.
    throw platform::Error("EComponentError", "unknown kind of control " + spec.name);
}

// Selects by the object's class rather than by spec.kind, so a class derived from one of these
// also takes its base's state. Spec fields meant for other kinds are never read.
void applyKindState(Control& control, const ControlSpec& spec) {
    if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
        // The items go in first because the index refers to them; a negative index leaves the
        // selection as setItems left it.
        combo->setItems(spec.items);
        if (spec.itemIndex >= 0)
            combo->setItemIndex(spec.itemIndex);
    }
    if (auto* box = dynamic_cast<CheckBox*>(&control))
        box->setChecked(spec.checked);
    if (auto* radio = dynamic_cast<RadioButton*>(&control))
        radio->setChecked(spec.checked);
    if (auto* edit = dynamic_cast<Edit*>(&control)) {
        edit->setMaxLength(spec.maxLength);
        edit->setCharCase(spec.upperCase ? CharCase::Upper : CharCase::Normal);
    }
    if (auto* panel = dynamic_cast<Panel*>(&control)) {
        panel->setBorderWidth(spec.borderWidth);
        panel->setBorderColor(spec.borderColor);
    }
    if (auto* button = dynamic_cast<Button*>(&control)) {
        button->setDefault(spec.isDefault);
        button->setCancel(spec.isCancel);
        button->setModalResult(spec.modalResult);
    }
}

} // namespace

void declare(Form& form, std::span<const ControlSpec> layout) {
    for (const ControlSpec& spec : layout) {
        Control* parent = nullptr;
        if (!spec.parent.empty()) {
            // The search covers whatever the form holds by now, including controls it had before
            // this call.
            parent = form.find(spec.parent);
            if (parent == nullptr)
                throw platform::Error("EComponentError", form.name() + ": the parent " +
                                                             spec.parent + " of " + spec.name +
                                                             " is not declared before it");
        }
        Control& control = form.add(makeControl(spec), parent);
        applyKindState(control, spec);
        // Comes after the kind's state, so an edit already has its length limit and letter case
        // when the text arrives.
        if (!spec.text.empty())
            control.setText(spec.text);
        control.setGeometry(spec.geometry);
        // A negative value keeps the place the control got when it was added.
        if (spec.tabOrder >= 0)
            control.setTabOrder(spec.tabOrder);
        control.setEnabled(spec.enabled);
        control.setVisible(spec.visible);
        control.setReadOnly(spec.readOnly);
        // Unset keeps the kind's own default, which a plain bool could not express.
        if (spec.tabStop)
            control.setTabStop(*spec.tabStop);
        // The optional tells "no colour given" from a colour whose number is 0.
        if (spec.color)
            control.setColor(*spec.color);
        if (spec.fontColor)
            control.setFontColor(*spec.fontColor);
        // From here on the spec's values are applied unconditionally, so its defaults replace
        // whatever the constructor had set.
        control.setFontBold(spec.fontBold);
        control.setFontSize(spec.fontSize);
        control.setAlignment(spec.alignment);
        control.setHint(spec.hint);
    }
}

} // namespace ui
