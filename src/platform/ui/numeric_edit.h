#pragma once

#include "platform/ui/edit.h"

namespace ui {

/// Money cells show thousands separators (1.234,56); float cells do not (1234,56).
enum class NumberDisplay { Money, Float };

/// A numeric cell (the component pack's float edit): a number shown with a fixed number of
/// decimals in the Brazilian form.
class NumericEdit : public Edit {
public:
    /// A cell showing 0 with `decimals` decimals.
    explicit NumericEdit(std::string name, int decimals = 2,
                         NumberDisplay display = NumberDisplay::Money);

    int decimals() const { return decimals_; }
    /// Changes the decimals; the text is rewritten from the current value.
    void setDecimals(int decimals);
    NumberDisplay display() const { return display_; }
    void setDisplay(NumberDisplay display);

    /// The number the text shows: thousands separators dropped, a trailing comma ignored;
    /// an empty text, a lone "-" or unreadable text read as 0.
    double value() const;
    /// Shows `value` rounded half away from zero to the cell's decimals (on the exact double);
    /// onChange fires only when the text changes.
    void setValue(double value);

protected:
    /// What the clerk typed is shown in the cell's own format once the cell is left
    /// ("250" becomes "250,00"), before the exit handler reads it.
    void focusLeaving() override;
    /// Digits, the decimal comma and the minus sign; every other character is refused.
    bool acceptsCharacter(char32_t character) const override;

private:
    int decimals_;
    NumberDisplay display_;
};

} // namespace ui
