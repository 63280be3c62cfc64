#pragma once

#include "qtview/control_view.h"

namespace qtview {

/// A panel (a raised frame with its caption) or a group box (a titled frame); the controls
/// inside it lie on it at their own geometry.
class ContainerView : public ControlView {
public:
    ContainerView(FormView& owner, ui::Control& control, QWidget* parent);

    QWidget* childArea() const override { return widget(); }

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override;
};

} // namespace qtview
