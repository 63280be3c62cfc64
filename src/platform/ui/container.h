#pragma once

#include "platform/ui/control.h"

namespace ui {

/// A panel: a container with a caption; hiding or disabling it does the same to what it
/// holds. Not a Tab stop. Drawn raised, or with a flat frame of its own when it has a border.
class Panel : public Control {
public:
    explicit Panel(std::string name);

    /// Width in pixels of the frame drawn inside the panel's edge; 0 (the default) draws the
    /// raised bevel instead. The controls inside keep their own geometry.
    int borderWidth() const { return borderWidth_; }
    /// Negative widths count as 0.
    void setBorderWidth(int width);
    /// Colour of the frame, 0x00BBGGRR (colors::Highlight by default).
    int borderColor() const { return borderColor_; }
    void setBorderColor(int color);

private:
    int borderWidth_ = 0;
    int borderColor_ = colors::Highlight;
};

/// A group box: a framed container with a caption.
class GroupBox : public Control {
public:
    explicit GroupBox(std::string name);
};

} // namespace ui
