#pragma once

#include "platform/ui/control.h"

namespace ui {

/// What check boxes and radio buttons share: a checked state, and Space doing what the
/// clerk's click does.
class CheckableControl : public Control {
public:
    bool checked() const { return checked_; }
    /// Changes the state with the events of the kind (see CheckBox and RadioButton).
    virtual void setChecked(bool checked) = 0;

    /// Space does what the clerk's click does.
    bool defaultKeyPress(char32_t key) override;

protected:
    CheckableControl(Kind kind, std::string name);

    /// Stores the state and tells the listeners, without any event.
    void storeChecked(bool checked);

private:
    bool checked_ = false;
};

/// A check box. Setting `checked` from code fires onClick when the state changes, as on the
/// Windows form library; the clerk's click toggles it (and so clicks).
class CheckBox : public CheckableControl {
public:
    explicit CheckBox(std::string name);

    /// Changes the state; fires onClick only when the state really changes.
    void setChecked(bool checked) override;

protected:
    void clerkAction() override;
};

/// A radio button: checking it unchecks the other radio buttons of the same container (or
/// of the form when it lies on the form) and fires onClick; unchecking fires nothing. Only
/// the checked button of a group is a Tab stop, as on Windows.
class RadioButton : public CheckableControl {
public:
    explicit RadioButton(std::string name);

    /// Checking an unchecked button unchecks its siblings and fires onClick; checking a
    /// checked one does nothing; unchecking fires no event.
    void setChecked(bool checked) override;

protected:
    void clerkAction() override;

private:
    void store(bool checked);
};

} // namespace ui
