#pragma once

namespace ui {

// Division as the Windows platform's floating point unit does it: a zero divisor raises an
// error instead of giving an infinity or NaN.

/// `dividend` / `divisor`; throws platform::Error ("EZeroDivide", "Floating point division by
/// zero") when the divisor is 0 and the dividend is not, and ("EInvalidOp", "Invalid floating
/// point operation") for 0 / 0.
double divide(double dividend, double divisor);
/// The same in extended precision.
long double divide(long double dividend, long double divisor);

} // namespace ui
