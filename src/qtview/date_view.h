#pragma once

#include "qtview/control_view.h"

class QCalendarWidget;
class QDate;
class QLineEdit;

namespace ui {
class DatePicker;
}

namespace qtview {

/// A date picker drawn by a line edit with a drop-down button. The model edits the date:
/// every key goes to it once (digits, separators, arrows), and the line edit shows exactly
/// its date and, while focused, its selected section. A click selects the section under the
/// mouse; the button, F4 or Alt+Down open a calendar whose pick is the clerk's date.
class DateView : public ControlView {
public:
    DateView(FormView& owner, ui::DatePicker& picker, QWidget* parent);
    ~DateView() override;

    bool widgetHandlesKey(const ModelKey& key) const override;

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override;

private:
    void applySelection();
    void clickedAt(int position);
    void openCalendar();
    void picked(const QDate& date);

    ui::DatePicker& picker_;
    QLineEdit* line_;
    QWidget* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};

} // namespace qtview
