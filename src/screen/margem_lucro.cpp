#include "screen/margem_lucro.h"

#include <cmath>

namespace calc {

double MargemLucro(double preco, double custo) {
    if (preco == 0)
        return 0;
    // The platform divided by the inexact factor 0,01 in extended precision and rounded the
    // quotient to even; doing the same keeps the shown profit equal to the saved one.
    const long double margem = 100.0L - static_cast<long double>(custo) * 100.0L / preco;
    const long double centavo = 0.01L;
    return static_cast<double>(std::nearbyint(margem / centavo) * centavo);
}

} // namespace calc
