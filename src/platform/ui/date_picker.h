#pragma once

#include "platform/os/date.h"
#include "platform/ui/control.h"

namespace ui {

/// A date field; its text is the date as dd/mm/yyyy. Changes by the program fire no event;
/// the clerk's change fires onChange.
class DatePicker : public Control {
public:
    /// A picker showing 1 January 1900 until set.
    explicit DatePicker(std::string name);

    os::Date date() const { return date_; }
    void setDate(os::Date date);
    /// Reads exactly dd/mm/yyyy; throws platform::Error ("EConvertError") otherwise.
    void setText(std::string text) override;
    /// The clerk sets the date: as setDate, then onChange when the date changed.
    void clerkSetDate(os::Date date);

private:
    os::Date date_;
};

} // namespace ui
