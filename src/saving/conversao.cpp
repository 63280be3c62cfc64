#include "saving/conversao.h"

#include "platform/error.h"
#include "platform/ui/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace calc {
namespace {

std::string_view semBrancos(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ')
        texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ')
        texto.remove_suffix(1);
    return texto;
}

} // namespace

int inteiroDoTexto(std::string_view texto) {
    std::string_view numero = semBrancos(texto);
    if (!numero.empty() && numero.front() == '+')
        numero.remove_prefix(1);
    int valor = 0;
    const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    if (numero.empty() || erro != std::errc() || fim != numero.data() + numero.size())
        throw platform::Error("EConvertError",
                              "'" + std::string(texto) + "' is not a valid integer value");
    return valor;
}

int inteiroDaCelula(std::string_view texto) {
    const double valor = std::trunc(ui::readCellNumber(texto));
    return static_cast<int>(std::clamp(valor, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

} // namespace calc
