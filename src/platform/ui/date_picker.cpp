#include "platform/ui/date_picker.h"

namespace ui {

DatePicker::DatePicker(std::string name) : Control(Kind::DatePicker, std::move(name)) {
    storeText(os::formatDate(date_));
}

void DatePicker::setDate(os::Date date) {
    if (date == date_)
        return;
    date_ = date;
    storeText(os::formatDate(date_));
    notify(Property::Date);
}

void DatePicker::setText(std::string text) {
    setDate(os::parseDate(text));
}

void DatePicker::clerkSetDate(os::Date date) {
    if (date == date_)
        return;
    setDate(date);
    fireChange();
}

} // namespace ui
