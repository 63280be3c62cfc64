#pragma once

#include "platform/ui/control.h"

namespace ui {

/// A push button. Its click sets the form's modal result to its own (when it has one) and
/// fires onClick. A default button is clicked by Enter anywhere on the form, a cancel button
/// by Esc. A speed button (Kind::SpeedButton) has no window: it never takes the focus.
class Button : public Control {
public:
    explicit Button(std::string name, Kind kind = Kind::Button);

    bool isDefault() const { return default_; }
    void setDefault(bool isDefault);
    bool isCancel() const { return cancel_; }
    void setCancel(bool isCancel) { cancel_ = isCancel; }
    ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult result) { modalResult_ = result; }

    /// Sets the form's modal result when the button has one, then fires onClick.
    void click() override;
    /// Enter on the focused button clicks it.
    bool defaultKeyDown(int key) override;
    /// Space clicks it.
    bool defaultKeyPress(char32_t key) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    ModalResult modalResult_ = ModalResult::None;
};

} // namespace ui
