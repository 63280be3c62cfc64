#pragma once

#include "qtview/control_view.h"

class QAbstractButton;

namespace qtview {

/// A push button, speed button, check box or radio button. The clerk's click (press and
/// release on it) is the model's clerk click; the widget shows the model's caption and checked
/// state and never toggles itself (Space reaches the model as a typed blank).
class ButtonView : public ControlView {
public:
    ButtonView(FormView& owner, ui::Control& control, QWidget* parent);

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override;
    bool clicksOnRelease() const override { return true; }

private:
    QAbstractButton* button_;
};

} // namespace qtview
