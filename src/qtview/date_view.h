#pragma once

#include "qtview/control_view.h"

class QDateEdit;

namespace ui {
class DatePicker;
}

namespace qtview {

/// A date picker drawn by a date edit (dd/mm/yyyy, calendar popup). Keys go to the model's
/// key handling first; digits and arrows then change the date in the widget, and each change
/// reaches the model as the clerk's date (clerkSetDate).
class DateView : public ControlView {
public:
    DateView(FormView& owner, ui::DatePicker& picker, QWidget* parent);

    std::vector<QWidget*> inputWidgets() const override;
    bool widgetHandlesKey(const ModelKey& key) const override;

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override;

private:
    void changedByClerk();

    ui::DatePicker& picker_;
    QDateEdit* edit_;
};

} // namespace qtview
