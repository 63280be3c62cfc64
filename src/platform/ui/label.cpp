/*
 * Constructs a label as a plain Control of its own kind.
 */
#include "platform/ui/label.h"

namespace ui {

Label::Label(std::string name) : Control(Kind::Label, std::move(name)) {}

} // namespace ui
