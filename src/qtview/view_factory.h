#pragma once

#include <memory>

class QWidget;

namespace ui {
class Control;
}

namespace qtview {

class ControlView;
class FormView;

/// The view of `control` for its kind, its widget made inside `area` (the form's widget or
/// the container's); menu items go into the menu of `parentView`.
std::unique_ptr<ControlView> makeView(FormView& owner, ui::Control& control,
                                      ControlView* parentView, QWidget* area);

} // namespace qtview
