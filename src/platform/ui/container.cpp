#include "platform/ui/container.h"

namespace ui {

Panel::Panel(std::string name) : Control(Kind::Panel, std::move(name)) {}

GroupBox::GroupBox(std::string name) : Control(Kind::GroupBox, std::move(name)) {}

} // namespace ui
