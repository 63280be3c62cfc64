#pragma once

#include "qtview/control_view.h"

class QComboBox;

namespace ui {
class ComboBox;
}

namespace qtview {

/// A combo box: the model's items, selection and text. The clerk's choice in the list (with
/// the mouse, the arrow keys or the wheel) is the model's clerkPick; typed characters go to
/// the model's key handling only.
class ComboView : public ControlView {
public:
    ComboView(FormView& owner, ui::ComboBox& combo, QWidget* parent);

    std::vector<QWidget*> inputWidgets() const override;
    bool widgetHandlesKey(const ModelKey& key) const override;

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override;

private:
    void picked(int index);

    ui::ComboBox& combo_;
    QComboBox* box_;
};

} // namespace qtview
