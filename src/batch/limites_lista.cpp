#include "batch/limites_lista.h"

#include <charconv>
#include <cmath>

namespace calc {

bool flagCabeNaLista(std::string_view flag) {
    if (flag.empty())
        return true;
    const bool sinal = flag.front() == '+' || flag.front() == '-';
    const std::string_view digitos = flag.substr(sinal ? 1 : 0);
    if (digitos.empty() || digitos.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    long long numero = 0;
    const auto [fim, erro] =
        std::from_chars(digitos.data(), digitos.data() + digitos.size(), numero);
    if (erro != std::errc() || fim != digitos.data() + digitos.size())
        return false; // beyond long long: far outside the column
    if (flag.front() == '-')
        numero = -numero;
    return numero >= kMenorFlag && numero <= kMaiorFlag;
}

bool valorCabeNaLista(double valor) {
    return std::isfinite(valor) && std::fabs(valor) <= kMaiorValorLista;
}

} // namespace calc
