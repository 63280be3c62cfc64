#include "batch/celula_planilha.h"

#include "batch/limites_lista.h"
#include "platform/error.h"
#include "platform/os/date.h"
#include "platform/ui/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace calc {
namespace {

bool branco(char c) {
    // Without the cast a byte above 127 could be negative as a char and count as a blank.
    return static_cast<unsigned char>(c) <= ' ';
}

// The result is a view into the caller's text and must not outlive it.
std::string_view aparado(std::string_view texto) {
    while (!texto.empty() && branco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && branco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

/// The number as the spreadsheet shows and converts it: rounded to 15 significant digits, so
/// the binary residue of a formula (=13,75*1,1 is 15,125000000000002) is not taken for a digit.
double comoMostrado(double numero) {
    // Both zeros become plain 0.0, so no "-0" reaches the text; NaN and infinities pass unchanged.
    if (numero == 0 || !std::isfinite(numero))
        return numero == 0 ? 0.0 : numero;
    std::array<char, 32> digitos{};
    // One digit before the point and 14 after it make 15: 15.125000000000002 is written
    // 1.51250000000000e+01 and read back as 15.125.
    const auto fim = std::to_chars(digitos.data(), digitos.data() + digitos.size(), numero,
                                   std::chars_format::scientific, 14)
                         .ptr;
    double mostrado = numero;
    std::from_chars(digitos.data(), fim, mostrado);
    return mostrado;
}

/// A date cell as the sheet shows it, with the Brazilian short date and long time: the day
/// alone when it has no time, the time alone on day 0 (30/12/1899); nothing for a serial
/// outside the years 1 to 9999.
std::optional<std::string> dataMostrada(double serial) {
    constexpr long long kMsPorDia = 86'400'000;
    constexpr double kPrimeiroDia = -693'593, kAposUltimoDia = 2'958'466; // 01/01/0001, 01/01/10000
    if (!(serial >= kPrimeiroDia && serial < kAposUltimoDia))
        return std::nullopt;
    const long long ms = std::llround(serial * kMsPorDia);
    const long long dias = ms / kMsPorDia - (ms % kMsPorDia < 0 ? 1 : 0);
    const long long noDia = ms - dias * kMsPorDia;
    // 30/12/1899, day 0 of the serials, is 25 569 days before 01/01/1970.
    const os::Date dia = os::Date::fromDaysSinceEpoch(static_cast<long>(dias - 25'569));
    const os::TimeOfDay hora{static_cast<int>(noDia / 3'600'000),
                             static_cast<int>(noDia / 60'000 % 60),
                             static_cast<int>(noDia / 1000 % 60), 0};
    if (noDia == 0)
        return os::formatDate(dia);
    if (dias == 0)
        return os::formatTime(hora);
    return os::formatDateTime({dia, hora});
}

/// `porque` follows the value's kind in the message (", a whole number from -99 to 999").
[[noreturn]] void recusar(const std::string& texto, std::string_view tipo,
                          std::string_view endereco, std::string_view porque = {}) {
    throw platform::Error("EConvertError", "'" + texto + "' is not a valid " + std::string(tipo) +
                                               " value" + std::string(porque) + " (célula " +
                                               std::string(endereco) + ")");
}

/// A text of a cell as a message quotes it: a number of 300 digits would bury the message.
std::string encurtado(const std::string& texto) {
    std::size_t corte = 40;
    if (texto.size() <= corte)
        return texto;
    // Never inside a character of UTF-8.
    while (corte > 0 && (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80)
        --corte;
    return texto.substr(0, corte) + "...";
}

} // namespace

bool CelulaVazia(const workbook::Cell& celula) {
    switch (celula.kind()) {
    case workbook::Cell::Kind::Empty:
        return true;
    case workbook::Cell::Kind::Number:
        // Compares the stored number, not the rounded one.
        return celula.number() == 0;
    case workbook::Cell::Kind::Text:
        return celula.text().empty();
    }
    return true;
}

std::string textoDaCelula(const workbook::Cell& celula) {
    if (celula.isText())
        return celula.text();
    if (!celula.isNumber())
        return {};
    if (celula.isDate())
        if (auto data = dataMostrada(celula.number()))
            return *data;
    // The shortest digits of the number shown, never with an exponent.
    const double numero = comoMostrado(celula.number());
    std::array<char, 400> digitos{};
    const auto [fim, erro] = std::to_chars(digitos.data(), digitos.data() + digitos.size(), numero,
                                           std::chars_format::fixed);
    if (erro != std::errc())
        return std::to_string(numero); // NaN and infinities: no reader gives them
    std::string texto(digitos.data(), fim);
    if (const auto ponto = texto.find('.'); ponto != std::string::npos)
        texto[ponto] = ',';
    return texto;
}

std::int32_t codigoDaCelula(const workbook::Cell& celula, std::string_view endereco) {
    if (celula.isNumber()) {
        // 2.9999999999999996 becomes 3 and is accepted. The tests must precede the cast, which is
        // undefined outside the range; NaN fails the first one, as it equals nothing.
        const double numero = comoMostrado(celula.number());
        // No product code has a fraction, so a fraction is refused rather than rounded away.
        if (numero != std::trunc(numero) || numero < std::numeric_limits<std::int32_t>::min() ||
            numero > std::numeric_limits<std::int32_t>::max())
            recusar(textoDaCelula(celula), "integer", endereco);
        return static_cast<std::int32_t>(numero);
    }
    const std::string_view texto = aparado(celula.text());
    if (texto.empty())
        return 0;
    std::int32_t codigo = 0;
    // from_chars takes a minus but no plus, so the plus is skipped by hand.
    const bool mais = texto.front() == '+';
    const char* inicio = texto.data() + (mais ? 1 : 0);
    const auto [fim, erro] = std::from_chars(inicio, texto.data() + texto.size(), codigo);
    // "12,5" stops at the comma, short of the end. "+-5" would read as -5, hence the last test; a
    // lone "+" already fails the first, so inicio is not read past the text.
    if (erro != std::errc() || fim != texto.data() + texto.size() || (mais && *inicio == '-'))
        recusar(celula.text(), "integer", endereco);
    return codigo;
}

double precoDaCelula(const workbook::Cell& celula, std::string_view endereco) {
    const std::string texto = textoDaCelula(celula);
    const auto preco = ui::parseDecimalComma(texto);
    if (!preco)
        recusar(texto, "floating point", endereco);
    if (!valorCabeNaLista(*preco))
        recusar(encurtado(texto), "price", endereco,
                ", larger than " + ui::formatFixed(kMaiorValorLista, 2, true));
    return *preco;
}

std::string flagDaCelula(const workbook::Cell& celula, std::string_view endereco,
                         std::size_t largura) {
    const std::string texto = textoDaCelula(celula);
    const std::string_view flag = aparado(texto);
    if (celula.isDate() || flag.size() > largura || !flagCabeNaLista(flag)) {
        // The numbers whose text fits the field, within the columns' range.
        long long potencia = 1;
        for (std::size_t i = 0; i < std::min<std::size_t>(largura, 18); ++i)
            potencia *= 10;
        const long long maior = std::min<long long>(kMaiorFlag, potencia - 1);
        const long long menor = std::max<long long>(kMenorFlag, 1 - potencia / 10);
        recusar(encurtado(texto), "flag", endereco,
                ", a whole number from " + std::to_string(menor) + " to " + std::to_string(maior));
    }
    return std::string(flag);
}

std::string aparadoMaiusculo(std::string_view texto) {
    std::string resultado(aparado(texto));
    // Other bytes stay as they are: " ação " gives "AçãO".
    for (char& c : resultado)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return resultado;
}

} // namespace calc
