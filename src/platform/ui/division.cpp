/*
 * Divides floating point numbers, throwing where the hardware default would give an infinity or
 * NaN; both overloads share one template.
 */
#include "platform/ui/division.h"

#include "platform/error.h"

namespace ui {
namespace {

template <class Number> Number checkedDivide(Number dividend, Number divisor) {
    // Negative zero compares equal to 0, so it throws as well.
    if (divisor == 0) {
        if (dividend == 0)
            throw platform::Error("EInvalidOp", "Invalid floating point operation");
        throw platform::Error("EZeroDivide", "Floating point division by zero");
    }
    return dividend / divisor;
}

} // namespace

double divide(double dividend, double divisor) {
    return checkedDivide(dividend, divisor);
}

long double divide(long double dividend, long double divisor) {
    return checkedDivide(dividend, divisor);
}

} // namespace ui
