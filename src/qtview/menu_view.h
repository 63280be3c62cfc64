#pragma once

#include "qtview/control_view.h"

class QAction;
class QMenu;

namespace ui {
class PopupMenu;
}

namespace qtview {

/// A popup menu: a QMenu that opens where the model's popup() says; it has no widget on the
/// form.
class PopupMenuView : public ControlView {
public:
    PopupMenuView(FormView& owner, ui::PopupMenu& menu, QWidget* formWidget);
    ~PopupMenuView() override;

    QMenu* menu() const { return menu_; }

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override { return {}; }

private:
    ui::PopupMenu& popup_;
    QWidget* formWidget_;
    QMenu* menu_;
};

/// One item of a popup menu: an action whose caption, enabled and visible state follow the
/// model; the clerk's choice is the item's clerk click.
class MenuItemView : public ControlView {
public:
    MenuItemView(FormView& owner, ui::Control& item, QMenu* menu);

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override;

private:
    QAction* action_;
};

} // namespace qtview
