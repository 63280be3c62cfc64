/*
 * Supplies the tests that price rules are built from and the operators that join them. Joining
 * evaluates nothing: each operator moves its operands into a new closure that owns them, and the
 * sheet and product are looked at only when the finished test is called with a Situacao.
 */
#include "pricing/condicao.h"

#include "pricing/planilha.h"

namespace calc {

Condicao operator&&(Condicao a, Condicao b) {
    // Both operands are built before this runs, but when the test is called the second is skipped
    // if the first fails.
    return Condicao(
        [a = std::move(a), b = std::move(b)](const Situacao& s) { return a(s) && b(s); });
}

Condicao operator||(Condicao a, Condicao b) {
    return Condicao(
        [a = std::move(a), b = std::move(b)](const Situacao& s) { return a(s) || b(s); });
}

Condicao operator!(Condicao a) {
    return Condicao([a = std::move(a)](const Situacao& s) { return !a(s); });
}

namespace cond {

// These are constructed during static initialization, so a global in another source file must not
// be composed from them: it could copy one before it exists.
const Condicao sempre([](const Situacao&) { return true; });
const Condicao filoM([](const Situacao& s) { return s.produto.FiloProduto == "M"; });
const Condicao filoO([](const Situacao& s) { return s.produto.FiloProduto == "O"; });
const Condicao importado([](const Situacao& s) { return s.produto.OrigemProduto == 1; });
const Condicao cst60([](const Situacao& s) { return s.produto.CstIcms == "60"; });
const Condicao cst00([](const Situacao& s) { return s.produto.CstIcms == "00"; });
const Condicao graxaOuOleo([](const Situacao& s) { return s.produto.EhGraxaOuOleo; });
const Condicao pneuOuCamara([](const Situacao& s) { return s.produto.EhPneuOuCamara; });
const Condicao pneu([](const Situacao& s) { return s.produto.EhPneu; });
const Condicao camara([](const Situacao& s) { return s.produto.EhCamara; });
const Condicao bikeUsada([](const Situacao& s) { return s.produto.BikeUsada; });
const Condicao comSubstituicao([](const Situacao& s) {
    return s.planilha.eSubstituicao.value() != 0;
});
// Differs from comSubstituicao on negative rates: -1 passes that test and fails this one.
const Condicao substituicaoPositiva([](const Situacao& s) {
    return s.planilha.eSubstituicao.value() > 0;
});

Condicao legendaContem(std::string texto) {
    // The test outlives this call, so it keeps its own copy of the text.
    return Condicao([texto = std::move(texto)](const Situacao& s) {
        return s.produto.LegendaProduto.find(texto) != std::string::npos;
    });
}

Condicao loja(std::string codigo) {
    return Condicao([codigo = std::move(codigo)](const Situacao& s) { return s.loja == codigo; });
}

} // namespace cond

} // namespace calc
