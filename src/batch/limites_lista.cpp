/*
 * Decides which flag texts and amounts a list row may carry. Two plain tests, one for flags and
 * one for amounts, are joined by valoresDaLista into a callback that is asked field by field and
 * answers null or the reason for refusing. Nothing here keeps state or changes a value.
 */
#include "batch/limites_lista.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace calc {

bool flagCabeNaLista(std::string_view flag) {
    if (flag.empty())
        return true;
    const bool sinal = flag.front() == '+' || flag.front() == '-';
    const std::string_view digitos = flag.substr(sinal ? 1 : 0);
    if (digitos.empty() || digitos.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    long long numero = 0;
    // std::from_chars takes no leading "+", so the sign is cut off first and applied afterwards:
    // "-32768" is read as 32768, negated and accepted, while "+32768" is refused.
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

bool ehCampoFlag(const dataset::FieldDef& campo) {
    return campo.name.starts_with("Flag");
}

dataset::ValueCheck valoresDaLista(std::vector<dataset::FieldDef> campos) {
    // The closure owns the field definitions, so it outlives the caller's vector. `campo` indexes
    // them unchecked and must be a position in that same list.
    return [campos = std::move(campos)](std::size_t campo,
                                        const dataset::Value& valor) -> const char* {
        if (const auto* numero = std::get_if<double>(&valor); numero && !valorCabeNaLista(*numero))
            return "is not an amount the store holds to the cent";
        const auto* texto = std::get_if<std::string>(&valor);
        if (texto == nullptr || !ehCampoFlag(campos[campo]))
            return nullptr;
        // Range comes before width: "-100" is in range, yet its four characters are refused by a
        // field of size 3.
        if (!flagCabeNaLista(*texto))
            return "is not a whole number the flag columns hold";
        // A flag is digits and a sign: its bytes are its characters.
        if (texto->size() > static_cast<std::size_t>(campos[campo].size))
            return "is wider than its field";
        return nullptr;
    };
}

} // namespace calc
