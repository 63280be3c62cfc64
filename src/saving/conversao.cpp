/*
 * Turns text into whole numbers in two ways: strictly for captions, where bad text throws, and
 * leniently for quantity cells.
 */
#include "saving/conversao.h"

#include "platform/error.h"
#include "platform/ui/number_format.h"
#include "pricing/planilha.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace calc {

int inteiroDoTexto(std::string_view texto) {
    if (const auto valor = lerInteiro(texto))
        return *valor;
    throw platform::Error("EConvertError",
                          "'" + std::string(texto) + "' is not a valid integer value");
}

int inteiroDaCelula(std::string_view texto) {
    // Limited before the cast, since converting an out-of-range double to int is undefined: 2.9
    // gives 2, and 3000000000 gives 2147483647.
    const double valor = std::trunc(ui::readCellNumber(texto));
    return static_cast<int>(std::clamp(valor, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

} // namespace calc
