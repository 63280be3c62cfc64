#include "qtview/date_view.h"

#include "platform/ui/date_picker.h"

#include <QDateEdit>
#include <QLineEdit>

namespace qtview {

DateView::DateView(FormView& owner, ui::DatePicker& picker, QWidget* parent)
    : ControlView(owner, picker, new QDateEdit(parent)), picker_(picker),
      edit_(static_cast<QDateEdit*>(widget())) {
    edit_->setDisplayFormat("dd/MM/yyyy");
    edit_->setCalendarPopup(true);
    edit_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    QObject::connect(edit_, &QDateEdit::dateChanged, edit_, [this] { changedByClerk(); });
}

std::vector<QWidget*> DateView::inputWidgets() const {
    std::vector<QWidget*> widgets = ControlView::inputWidgets();
    if (auto* line = edit_->findChild<QLineEdit*>())
        widgets.push_back(line);
    return widgets;
}

std::vector<ui::Property> DateView::ownProperties() const {
    return {ui::Property::Date};
}

void DateView::applyOwn(ui::Property property) {
    if (property != ui::Property::Date && property != ui::Property::Text)
        return;
    const os::Date date = picker_.date();
    const QDate shown(date.year(), date.month(), date.day());
    if (edit_->date() != shown)
        edit_->setDate(shown);
}

void DateView::changedByClerk() {
    if (applying())
        return;
    const QDate chosen = edit_->date();
    ui::DatePicker& picker = picker_;
    dispatch([&picker, chosen] {
        picker.clerkSetDate(os::Date::fromYmd(chosen.year(), chosen.month(), chosen.day()));
    });
    apply(ui::Property::Date);
}

bool DateView::widgetHandlesKey(const ModelKey& key) const {
    if (key.type == ModelKey::Type::Key)
        return isNavigationKey(key.virtualKey);
    return key.type == ModelKey::Type::Character && key.character >= U'0' && key.character <= U'9';
}

} // namespace qtview
