/*
 * Works out the alignment and colours the views draw with, from the model's values alone and
 * without changing any control.
 */
#include "qtview/widget_style.h"

#include "platform/ui/control.h"

namespace qtview {

Qt::Alignment qtAlignment(ui::Alignment alignment, Qt::Alignment vertical) {
    switch (alignment) {
    case ui::Alignment::Right:
        return Qt::AlignRight | vertical;
    case ui::Alignment::Center:
        return Qt::AlignHCenter | vertical;
    case ui::Alignment::Left:
        break;
    }
    return Qt::AlignLeft | vertical;
}

int backgroundColor(const ui::Control& control) {
    switch (control.kind()) {
    case ui::Kind::Edit:
    case ui::Kind::NumericEdit:
    case ui::Kind::SpinEdit:
    case ui::Kind::DatePicker:
        // Both tests must hold: an enabled white edit stays white, and a disabled one in another
        // colour keeps it.
        if (!control.enabled() && control.color() == ui::colors::White)
            return ui::colors::ButtonFace;
        break;
    default:
        break;
    }
    return control.color();
}

bool usesParentColor(const ui::Control& control) {
    switch (control.kind()) {
    case ui::Kind::Label:
    case ui::Kind::CheckBox:
    case ui::Kind::RadioButton:
    case ui::Kind::GroupBox:
        // The colour itself is the test, so a label given ButtonFace on purpose also counts as
        // taking its parent's.
        return control.color() == ui::colors::ButtonFace;
    default:
        return false;
    }
}

} // namespace qtview
