/*
 * The text is the only store of the number: each read parses it and each write formats it again
 * with the cell's decimals and display.
 */
#include "platform/ui/numeric_edit.h"

#include "platform/ui/number_format.h"

namespace ui {

NumericEdit::NumericEdit(std::string name, int decimals, NumberDisplay display)
    : Edit(Kind::NumericEdit, std::move(name)), decimals_(decimals), display_(display) {
    storeText(formatFixed(0, decimals_, display_ == NumberDisplay::Money));
}

void NumericEdit::setDecimals(int decimals) {
    const double shown = value();
    decimals_ = decimals;
    // Digits dropped here are gone: 2,50 at 0 decimals becomes 3, and going back to 2 shows 3,00.
    setValue(shown);
}

void NumericEdit::setDisplay(NumberDisplay display) {
    const double shown = value();
    display_ = display;
    setValue(shown);
}

double NumericEdit::value() const {
    return readCellNumber(text());
}

void NumericEdit::setValue(double value) {
    setText(formatFixed(value, decimals_, display_ == NumberDisplay::Money));
}

void NumericEdit::focusLeaving() {
    setValue(value());
}

bool NumericEdit::acceptsCharacter(char32_t character) const {
    return (character >= U'0' && character <= U'9') || character == U',' || character == U'-';
}

} // namespace ui
