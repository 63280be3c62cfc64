/*
 * Defines the two containers, where a panel's border setters notify listeners only on a real
 * change.
 */
#include "platform/ui/container.h"

#include <algorithm>

namespace ui {

Panel::Panel(std::string name) : Control(Kind::Panel, std::move(name)) {}

void Panel::setBorderWidth(int width) {
    // Clamping comes before the comparison, so -5 on a panel of width 0 changes nothing.
    width = std::max(width, 0);
    if (width == borderWidth_)
        return;
    borderWidth_ = width;
    notify(Property::Border);
}

void Panel::setBorderColor(int color) {
    if (color == borderColor_)
        return;
    borderColor_ = color;
    notify(Property::Border);
}

GroupBox::GroupBox(std::string name) : Control(Kind::GroupBox, std::move(name)) {}

} // namespace ui
