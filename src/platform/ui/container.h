#pragma once

#include "platform/ui/control.h"

namespace ui {

/// A panel: a container with a caption; hiding or disabling it does the same to what it
/// holds. Not a Tab stop.
class Panel : public Control {
public:
    explicit Panel(std::string name);
};

/// A group box: a framed container with a caption.
class GroupBox : public Control {
public:
    explicit GroupBox(std::string name);
};

} // namespace ui
