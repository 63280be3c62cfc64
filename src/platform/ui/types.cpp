/*
 * Maps each Kind to a string literal, so the returned view stays valid for the whole run.
 */
#include "platform/ui/types.h"

namespace ui {

std::string_view kindName(Kind kind) {
    switch (kind) {
    case Kind::Label:
        return "Label";
    case Kind::Edit:
        return "Edit";
    case Kind::NumericEdit:
        return "NumericEdit";
    case Kind::CheckBox:
        return "CheckBox";
    case Kind::RadioButton:
        return "RadioButton";
    case Kind::ComboBox:
        return "ComboBox";
    case Kind::Button:
        return "Button";
    case Kind::SpeedButton:
        return "SpeedButton";
    case Kind::Panel:
        return "Panel";
    case Kind::GroupBox:
        return "GroupBox";
    case Kind::DatePicker:
        return "DatePicker";
    case Kind::SpinEdit:
        return "SpinEdit";
    case Kind::Grid:
        return "Grid";
    case Kind::PopupMenu:
        return "PopupMenu";
    case Kind::MenuItem:
        return "MenuItem";
    }
    // Reached only by a value outside the enumerators. The switch has no default label, which lets
    // a compiler warn when a new Kind has no case.
    return "Control";
}

} // namespace ui
