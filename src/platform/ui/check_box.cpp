#include "platform/ui/check_box.h"

#include "platform/ui/form.h"

namespace ui {

CheckBox::CheckBox(std::string name) : Control(Kind::CheckBox, std::move(name)) {}

void CheckBox::setChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    notify(Property::Checked);
    fireClick();
}

bool CheckBox::defaultKeyPress(char32_t key) {
    if (key != U' ')
        return false;
    setChecked(!checked_);
    return true;
}

void CheckBox::clerkAction() {
    setChecked(!checked_);
}

RadioButton::RadioButton(std::string name) : Control(Kind::RadioButton, std::move(name)) {}

void RadioButton::setChecked(bool checked) {
    if (checked == checked_)
        return;
    store(checked);
    if (!checked)
        return;
    const auto& siblings = parent() != nullptr ? parent()->children()
                           : form() != nullptr ? form()->children()
                                               : std::vector<Control*>{};
    for (Control* sibling : siblings)
        if (auto* radio = dynamic_cast<RadioButton*>(sibling); radio != nullptr && radio != this)
            if (radio->checked_)
                radio->store(false);
    fireClick();
}

bool RadioButton::defaultKeyPress(char32_t key) {
    if (key != U' ')
        return false;
    setChecked(true);
    return true;
}

void RadioButton::clerkAction() {
    setChecked(true);
}

void RadioButton::store(bool checked) {
    checked_ = checked;
    notify(Property::Checked);
    setTabStop(checked);
}

} // namespace ui
