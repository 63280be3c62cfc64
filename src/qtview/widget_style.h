#pragma once

#include "platform/ui/types.h"

#include <Qt>

namespace ui {
class Control;
}

namespace qtview {

/// Qt's alignment flags for the model's alignment of a control's text.
Qt::Alignment qtAlignment(ui::Alignment alignment, Qt::Alignment vertical = Qt::AlignVCenter);

/// The colour the control's background is drawn in, 0x00BBGGRR: its own colour, but the
/// button face for a disabled edit left in the window's white, as Windows draws it. A colour
/// the model gave the edit (the grey of a locked cell) stays.
int backgroundColor(const ui::Control& control);

/// True when the control takes its parent's colour: labels, check boxes, radio buttons and
/// group boxes left in the platform's button face, as their ParentColor default has it.
bool usesParentColor(const ui::Control& control);

} // namespace qtview
