#pragma once

#include "platform/ui/control.h"

namespace ui {

/// A caption on the form; it has no window, so it never takes the focus.
class Label : public Control {
public:
    explicit Label(std::string name);
};

} // namespace ui
