#pragma once

#include "platform/ui/control.h"

namespace ui {

/// A check box. Setting `checked` from code fires onClick when the state changes, as on the
/// Windows form library; the clerk's click toggles it (and so clicks).
class CheckBox : public Control {
public:
    explicit CheckBox(std::string name);

    bool checked() const { return checked_; }
    /// Changes the state; fires onClick only when the state really changes.
    void setChecked(bool checked);

    /// Space toggles the box.
    bool defaultKeyPress(char32_t key) override;

protected:
    void clerkAction() override;

private:
    bool checked_ = false;
};

/// A radio button: checking it unchecks the other radio buttons of the same container (or
/// of the form when it lies on the form) and fires onClick; unchecking fires nothing. Only
/// the checked button of a group is a Tab stop, as on Windows.
class RadioButton : public Control {
public:
    explicit RadioButton(std::string name);

    bool checked() const { return checked_; }
    /// Checking an unchecked button unchecks its siblings and fires onClick; checking a
    /// checked one does nothing; unchecking fires no event.
    void setChecked(bool checked);

    /// Space checks the button.
    bool defaultKeyPress(char32_t key) override;

protected:
    void clerkAction() override;

private:
    void store(bool checked);

    bool checked_ = false;
};

} // namespace ui
