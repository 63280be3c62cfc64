/*
 * Chooses the view class for a control from its kind and builds it with the widget area it belongs
 * in. The kind is only a label on the control, so kinds whose view needs a particular model class
 * go through as<T>, which checks the real class first. Menu items are the exception to the area
 * rule: they are made in the menu of their parent's view, so the popup menu's view has to exist
 * before theirs. A control that fits no view ends in a platform::Error, not in a null pointer.
 */
#include "qtview/view_factory.h"

#include "platform/error.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/spin_edit.h"
#include "qtview/button_view.h"
#include "qtview/combo_view.h"
#include "qtview/container_view.h"
#include "qtview/date_view.h"
#include "qtview/field_line.h"
#include "qtview/form_view.h"
#include "qtview/grid_view.h"
#include "qtview/label_view.h"
#include "qtview/menu_view.h"
#include "qtview/spin_view.h"
#include "qtview/text_view.h"

namespace qtview {
namespace {

// A failed cast means that kind() and the C++ class disagree; the error names the control and its
// kind. Throwing here keeps a view from holding a reference of the wrong type.
template <class T> T& as(ui::Control& control) {
    if (auto* typed = dynamic_cast<T*>(&control))
        return *typed;
    throw platform::Error("EComponentError", control.name() + " is not of the class its kind " +
                                                 std::string(ui::kindName(control.kind())) +
                                                 " needs");
}

} // namespace

std::unique_ptr<ControlView> makeView(FormView& owner, ui::Control& control,
                                      ControlView* parentView, QWidget* area) {
    switch (control.kind()) {
    case ui::Kind::Label:
        return std::make_unique<LabelView>(owner, control, area);
    case ui::Kind::Edit:
    // Both kinds share one view; TextView looks at the kind itself to align numbers to the right.
    case ui::Kind::NumericEdit:
        return std::make_unique<TextView>(owner, as<ui::Edit>(control), new FieldLine(area));
    case ui::Kind::SpinEdit:
        return std::make_unique<SpinView>(owner, as<ui::SpinEdit>(control), area);
    case ui::Kind::CheckBox:
    case ui::Kind::RadioButton:
    case ui::Kind::Button:
    case ui::Kind::SpeedButton:
        // The control is passed on as a plain ui::Control, so these four kinds need no cast.
        return std::make_unique<ButtonView>(owner, control, area);
    case ui::Kind::ComboBox:
        return std::make_unique<ComboView>(owner, as<ui::ComboBox>(control), area);
    case ui::Kind::Panel:
    case ui::Kind::GroupBox:
        return std::make_unique<ContainerView>(owner, control, area);
    case ui::Kind::DatePicker:
        return std::make_unique<DateView>(owner, as<ui::DatePicker>(control), area);
    case ui::Kind::Grid:
        return std::make_unique<GridView>(owner, as<ui::Grid>(control), area);
    case ui::Kind::PopupMenu:
        // Popup positions are in form coordinates, wherever the menu is declared.
        return std::make_unique<PopupMenuView>(owner, as<ui::PopupMenu>(control), &owner);
    case ui::Kind::MenuItem:
        // The cast also gives null for a null parentView, so an item without a parent and one
        // under another kind of control both reach the throw.
        if (auto* menuView = dynamic_cast<PopupMenuView*>(parentView))
            return std::make_unique<MenuItemView>(owner, control, menuView->menu());
        throw platform::Error("EComponentError",
                              control.name() + ": a menu item must lie in a popup menu");
    }
    // The switch has no default, so a kind without a case here falls through to this error.
    throw platform::Error("EComponentError", control.name() + " is of an unknown kind");
}

} // namespace qtview
