#pragma once

#include "platform/ui/control.h"

namespace ui {

/// A popup menu: a container of menu items, shown at a point by popup().
class PopupMenu : public Control {
public:
    explicit PopupMenu(std::string name);

    /// Shows the menu with its top left corner at (x, y) in form coordinates; the view opens
    /// it and the clerk's choice arrives as a clerk click on one of its items.
    void popup(int x, int y);
    /// Where the menu was last shown; (0, 0) before.
    int popupX() const { return popupX_; }
    int popupY() const { return popupY_; }
    /// How many times the menu has been shown.
    int popupCount() const { return popupCount_; }

private:
    int popupX_ = 0;
    int popupY_ = 0;
    int popupCount_ = 0;
};

/// One entry of a popup menu; its caption is the text, its click the choice.
class MenuItem : public Control {
public:
    explicit MenuItem(std::string name);
};

} // namespace ui
