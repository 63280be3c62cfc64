/*
 * Reads displayed numbers by dropping the points before the decimal comma is parsed: "1.234,56"
 * becomes "1234,56", then 1234.56.
 */
#include "platform/ui/text_functions.h"

#include "platform/ui/number_format.h"

#include <algorithm>

namespace ui {

std::string RemoverPontos(std::string_view text) {
    if (text.empty())
        return "0,00";
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != '.'; });
    return out;
}

double TextoParaValor(std::string_view text) {
    return parseDecimalComma(RemoverPontos(text)).value_or(0.0);
}

std::string SomenteDigitos(std::string_view text) {
    std::string out;
    // The sign and the comma go too, so "-1,50" gives "150".
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c >= '0' && c <= '9'; });
    return out;
}

} // namespace ui
