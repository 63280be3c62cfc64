/*
 * Brings Enter, Space and program calls together in one click, which reports to the form before it
 * runs the handler.
 */
#include "platform/ui/button.h"

#include "platform/ui/form.h"
#include "platform/ui/keys.h"

namespace ui {

Button::Button(std::string name, Kind kind) : Control(kind, std::move(name)) {}

void Button::setDefault(bool isDefault) {
    if (isDefault == default_)
        return;
    default_ = isDefault;
    notify(Property::Default);
}

void Button::click() {
    // The result is set first, so the onClick handler can read it on the form or replace it.
    if (modalResult_ != ModalResult::None && form() != nullptr)
        form()->setModalResult(modalResult_);
    fireClick();
}

bool Button::defaultKeyDown(int key) {
    if (key != keys::Enter)
        return false;
    click();
    return true;
}

bool Button::defaultKeyPress(char32_t key) {
    if (key != U' ')
        return false;
    click();
    return true;
}

} // namespace ui
