#pragma once

#include "qtview/control_view.h"

class QLabel;

namespace qtview {

/// A label: its caption, alignment and colours; the clerk's click on it clicks the model.
class LabelView : public ControlView {
public:
    LabelView(FormView& owner, ui::Control& control, QWidget* parent);

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override;
    bool clicksOnRelease() const override { return true; }

private:
    QLabel* label_;
};

} // namespace qtview
