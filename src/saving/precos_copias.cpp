/*
 * Works out the six prices of a promotional copy from the cash price, with one formula per table
 * and the screen prices as the fallback.
 */
#include "saving/precos_copias.h"

namespace calc {
namespace {

// With v1 = 100, b is 93 and the results before rounding are about 90.21, 91.11, 92.02, 92.94,
// 92.94 and 102.24.
std::array<double, 6> tabela50ou80(double b) {
    const double p1 = b - b * 0.03;
    const double p2 = p1 * 1.01;
    const double p3 = p2 * 1.01;
    const double p4 = p3 * 1.01;
    return {p1, p2, p3, p4, p4, p4 * 1.1};
}

} // namespace

std::array<double, 6> precosDaCopia(TabelaPreco tabela, double v1,
                                    const std::array<double, 6>& tela) {
    const double b = v1 - v1 * 0.07;
    switch (tabela) {
    case TabelaPreco::T50000:
    case TabelaPreco::T80000:
        return tabela50ou80(b);
    case TabelaPreco::T60000: {
        const double preco = b * 0.99;
        return {preco, preco, preco, preco, preco, preco};
    }
    case TabelaPreco::T70000:
        return {b, b * 1.01, b * 1.02, b * 1.03, b * 1.03, b * 1.13};
    case TabelaPreco::T90000:
    case TabelaPreco::Normal:
        break;
    }
    return tela;
}

} // namespace calc
