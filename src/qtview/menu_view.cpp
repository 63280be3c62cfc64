/*
 * Draws popup menus with QMenu and their items with QAction; both views give ControlView a null
 * widget. The model's Popup property opens the menu, and a triggered action goes back to the model
 * as clerkClick() through dispatch().
 */
#include "qtview/menu_view.h"

#include "platform/ui/popup_menu.h"
#include "qtview/qt_text.h"

#include <QMenu>

namespace qtview {

PopupMenuView::PopupMenuView(FormView& owner, ui::PopupMenu& menu, QWidget* formWidget)
    : ControlView(owner, menu, nullptr), popup_(menu), formWidget_(formWidget),
      menu_(new QMenu(formWidget)) {
    menu_->setObjectName(toQt(menu.name()));
}

PopupMenuView::~PopupMenuView() {
    // The menu owns the actions that addAction() made for the item views, so their action_
    // pointers end with it.
    delete menu_;
}

void PopupMenuView::applyOwn(ui::Property property) {
    // The popup position is relative to the form's widget, while QMenu expects screen coordinates.
    // popup() returns at once; a choice arrives later through triggered.
    if (property == ui::Property::Popup)
        menu_->popup(formWidget_->mapToGlobal(QPoint(popup_.popupX(), popup_.popupY())));
}

MenuItemView::MenuItemView(FormView& owner, ui::Control& item, QMenu* menu)
    : ControlView(owner, item, nullptr), action_(menu->addAction(QString())) {
    action_->setObjectName(toQt(item.name()));
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        ui::Control& chosen = control();
        dispatch([&chosen] { chosen.clerkClick(); });
    });
}

std::vector<ui::Property> MenuItemView::ownProperties() const {
    return {ui::Property::Text, ui::Property::Enabled, ui::Property::Visible};
}

void MenuItemView::applyOwn(ui::Property property) {
    switch (property) {
    // Set on every text change, so an item whose caption stops being "-" becomes an ordinary one
    // again.
    case ui::Property::Text:
        // A caption of "-" is a separator line, as in the platform's menus.
        action_->setSeparator(control().caption() == "-");
        action_->setText(toQt(control().caption()));
        break;
    case ui::Property::Enabled:
        action_->setEnabled(control().enabled());
        break;
    case ui::Property::Visible:
        action_->setVisible(control().visible());
        break;
    default:
        break;
    }
}

} // namespace qtview
