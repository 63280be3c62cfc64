/*
 * Keeps the checked state of check boxes and radio buttons, with Space and the mouse both going
 * through clerkAction() to setChecked(). A new state is stored and announced to listeners before
 * onClick runs, and setting the same state again ends at once.
 */
#include "platform/ui/check_box.h"

#include "platform/ui/form.h"

namespace ui {

CheckableControl::CheckableControl(Kind kind, std::string name) : Control(kind, std::move(name)) {}

bool CheckableControl::defaultKeyPress(char32_t key) {
    if (key != U' ')
        return false;
    clerkAction();
    return true;
}

void CheckableControl::storeChecked(bool checked) {
    checked_ = checked;
    notify(Property::Checked);
}

CheckBox::CheckBox(std::string name) : CheckableControl(Kind::CheckBox, std::move(name)) {}

void CheckBox::setChecked(bool checked) {
    if (checked == this->checked())
        return;
    storeChecked(checked);
    fireClick();
}

void CheckBox::clerkAction() {
    setChecked(!checked());
}

RadioButton::RadioButton(std::string name) : CheckableControl(Kind::RadioButton, std::move(name)) {}

void RadioButton::setChecked(bool checked) {
    if (checked == this->checked())
        return;
    store(checked);
    if (!checked)
        return;
    // The empty vector in the last branch makes the whole expression a temporary copy, which the
    // reference keeps alive. Listeners notified inside the loop therefore cannot invalidate it by
    // changing the container's children.
    const auto& siblings = parent() != nullptr ? parent()->children()
                           : form() != nullptr ? form()->children()
                                               : std::vector<Control*>{};
    for (Control* sibling : siblings)
        if (auto* radio = dynamic_cast<RadioButton*>(sibling); radio != nullptr && radio != this)
            if (radio->checked())
                radio->store(false);
    // Runs last, so the handler finds the siblings already unchecked.
    fireClick();
}

void RadioButton::clerkAction() {
    setChecked(true);
}

void RadioButton::store(bool checked) {
    storeChecked(checked);
    setTabStop(checked);
}

} // namespace ui
