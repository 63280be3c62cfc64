#pragma once

#include "qtview/text_view.h"

namespace ui {
class SpinEdit;
}

namespace qtview {

/// A spin edit: its text as a text view; the arrows (buttons, Up and Down keys) set the
/// model's value one up or down, as the Windows spin edit does.
class SpinView : public TextView {
public:
    SpinView(FormView& owner, ui::SpinEdit& spin, QWidget* parent);

private:
    void step(int steps);

    ui::SpinEdit& spin_;
};

} // namespace qtview
