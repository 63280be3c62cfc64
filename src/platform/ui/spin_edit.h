#pragma once

#include "platform/ui/edit.h"

namespace ui {

/// A whole-number edit with up and down arrows; no bounds.
class SpinEdit : public Edit {
public:
    /// A spin edit showing 0.
    explicit SpinEdit(std::string name);

    /// The whole number in the text; 0 when the text is not one.
    int value() const;
    void setValue(int value);

protected:
    /// Digits and the minus sign.
    bool acceptsCharacter(char32_t character) const override;
};

} // namespace ui
