/*
 * Picks a commission rate in two stages: the product's name and class choose a table, then the
 * code chooses a range in it.
 */
#include "pricing/taxa_comissao.h"

#include <array>
#include <optional>

namespace calc {

namespace {

// Both bounds are inclusive, so adjacent ranges must not share a code.
struct Faixa {
    int de, ate;
    double taxa;
};
using Tabela = std::array<Faixa, 4>;

constexpr Tabela pneusEBicicletas{{
    {0, 4'999'999, 3},
    {5'000'000, 5'999'999, 0.5},
    {6'000'000, 7'999'999, 1},
    {8'000'000, 9'999'998, 3},
}};

constexpr Tabela demaisProdutos{{
    {0, 4'999'999, 5},
    {5'000'000, 5'999'999, 1},
    {6'000'000, 7'999'999, 3},
    {8'000'000, 9'999'998, 5},
}};

constexpr Tabela camaras{{
    {0, 4'999'999, 3},
    {5'000'000, 5'999'999, 0.5},
    {6'000'000, 6'999'999, 1},
    {7'000'000, 9'999'998, 2},
}};

std::optional<double> taxaDaFaixa(const Tabela& tabela, int codigo) {
    for (const Faixa& faixa : tabela)
        if (codigo >= faixa.de && codigo <= faixa.ate)
            return faixa.taxa;
    return std::nullopt;
}

bool contem(const std::string& texto, const char* parte) {
    return texto.find(parte) != std::string::npos;
}

} // namespace

// CAMARA is tested first and wins over PNEU: with both in the name, code 7,500,000 gives 2, not
// the 1 of the tyre table. Matching is case-sensitive, and a BICICLETA name also needs BICICLETA
// or KIT in the class.
double TaxaComissao(int codigo, const std::string& nome, const std::string& classe) {
    const bool pneuOuBicicleta =
        contem(nome, "PNEU") ||
        (contem(nome, "BICICLETA") && (contem(classe, "BICICLETA") || contem(classe, "KIT")));
    const Tabela& tabela = contem(nome, "CAMARA") ? camaras
                           : pneuOuBicicleta      ? pneusEBicicletas
                                                  : demaisProdutos;
    return taxaDaFaixa(tabela, codigo).value_or(0);
}

} // namespace calc
