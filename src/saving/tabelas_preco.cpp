/*
 * Sorts product codes into price tables by range arithmetic and ties each promotional table to its
 * saving name, status text, context field and screen group. The numeric value of TabelaPreco is
 * both the result of the arithmetic and the index into the array, so the enum, kBlocosPromocionais
 * and kGruposPromocionais must keep one order.
 */
#include "saving/tabelas_preco.h"

#include <stdexcept>

namespace calc {

const std::array<BlocoPromocional, 5> kBlocosPromocionais = {{
    {TabelaPreco::T50000, "50000", " da tabela 50.000", &ContextoProduto::Cod50,
     kGruposPromocionais[0]},
    {TabelaPreco::T60000, "60000", " da tabela 60 000", &ContextoProduto::Cod60,
     kGruposPromocionais[1]},
    {TabelaPreco::T70000, "70000", " da tabela 70 000", &ContextoProduto::Cod70,
     kGruposPromocionais[2]},
    {TabelaPreco::T80000, "80000", " da tabela 80 000", &ContextoProduto::Cod80,
     kGruposPromocionais[3]},
    {TabelaPreco::T90000, "90000", " da tabela 90 000", &ContextoProduto::Cod90,
     kGruposPromocionais[4]},
}};

bool ehProdutoNormal(long long codigo) {
    return codigo >= 1'000'000 && codigo <= 4'999'999;
}

bool temTabelaDePreco(long long codigo) {
    return codigo >= 1'000'000 && codigo <= 9'999'999;
}

TabelaPreco tabelaDoCodigo(long long codigo) {
    if (codigo < 5'000'000 || codigo > 9'999'999)
        return TabelaPreco::Normal;
    // Integer division leaves the millions: 5 234 567 gives 5 - 4 = 1, T50000, and 9 999 999 gives
    // 5, T90000.
    return static_cast<TabelaPreco>(codigo / 1'000'000 - 4);
}

TabelaPreco tabelaDoBloco(long long codigo) {
    return codigo > 9'999'999 ? TabelaPreco::T90000 : tabelaDoCodigo(codigo);
}

std::string_view nomeTabela(TabelaPreco tabela) {
    if (tabela == TabelaPreco::Normal)
        return "NORMAL";
    return blocoDaTabela(tabela).promocao;
}

TabelaPreco tabelaDoNome(std::string_view nome) {
    for (const BlocoPromocional& bloco : kBlocosPromocionais)
        if (bloco.promocao == nome)
            return bloco.tabela;
    return TabelaPreco::Normal;
}

const BlocoPromocional& blocoDaTabela(TabelaPreco tabela) {
    if (tabela == TabelaPreco::Normal)
        throw std::out_of_range("The normal price table has no promotional group");
    // Normal is 0 in the enum, hence the - 1: T50000 is at index 0, T90000 at 4.
    return kBlocosPromocionais[static_cast<size_t>(tabela) - 1];
}

} // namespace calc
