#include "qtview/button_view.h"

#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "qtview/qt_text.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace qtview {
namespace {

QAbstractButton* makeButton(const ui::Control& control, QWidget* parent) {
    switch (control.kind()) {
    case ui::Kind::CheckBox:
        return new QCheckBox(parent);
    case ui::Kind::RadioButton: {
        // The model unchecks the siblings; the widgets only show it.
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false);
        return radio;
    }
    default: {
        // In a dialog Qt would make the first button focused its default for good, and draw
        // it so; the model's Default property alone says which button is.
        auto* push = new QPushButton(parent);
        push->setAutoDefault(false);
        return push;
    }
    }
}

bool checkedOf(const ui::Control& control) {
    const auto* checkable = dynamic_cast<const ui::CheckableControl*>(&control);
    return checkable != nullptr && checkable->checked();
}

} // namespace

ButtonView::ButtonView(FormView& owner, ui::Control& control, QWidget* parent)
    : ControlView(owner, control, makeButton(control, parent)),
      button_(static_cast<QAbstractButton*>(widget())) {
    button_->setCheckable(control.kind() == ui::Kind::CheckBox ||
                          control.kind() == ui::Kind::RadioButton);
}

std::vector<ui::Property> ButtonView::ownProperties() const {
    return {ui::Property::Text, ui::Property::Checked, ui::Property::Default};
}

void ButtonView::applyOwn(ui::Property property) {
    switch (property) {
    case ui::Property::Text:
        button_->setText(toQt(control().caption()));
        break;
    case ui::Property::Checked:
        button_->setChecked(checkedOf(control()));
        break;
    case ui::Property::Default:
        if (auto* push = qobject_cast<QPushButton*>(button_))
            if (const auto* model = dynamic_cast<const ui::Button*>(&control()))
                push->setDefault(model->isDefault());
        break;
    default:
        break;
    }
}

} // namespace qtview
