/*
 * Records the point and the count before notifying, so a handler of Property::Popup finds the new
 * position.
 */
#include "platform/ui/popup_menu.h"

namespace ui {

PopupMenu::PopupMenu(std::string name) : Control(Kind::PopupMenu, std::move(name)) {}

void PopupMenu::popup(int x, int y) {
    popupX_ = x;
    popupY_ = y;
    ++popupCount_;
    notify(Property::Popup);
}

MenuItem::MenuItem(std::string name) : Control(Kind::MenuItem, std::move(name)) {}

} // namespace ui
