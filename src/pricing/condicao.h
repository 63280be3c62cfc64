#pragma once

#include "pricing/contexto_produto.h"

#include <functional>
#include <string>
#include <string_view>

namespace calc {

class Planilha;

/// What a price rule looks at: the loaded product, the selected store and the sheet.
struct Situacao {
    const ContextoProduto& produto;
    std::string_view loja;
    const Planilha& planilha;
};

/// A test of a price rule, composable with &&, || and ! so rule lists read like the rate tables.
class Condicao {
public:
    using Teste = std::function<bool(const Situacao&)>;

    explicit Condicao(Teste teste) : teste_(std::move(teste)) {}

    bool operator()(const Situacao& situacao) const { return teste_(situacao); }

    friend Condicao operator&&(Condicao a, Condicao b);
    friend Condicao operator||(Condicao a, Condicao b);
    friend Condicao operator!(Condicao a);

private:
    Teste teste_;
};

namespace cond {

extern const Condicao sempre;
extern const Condicao filoM;                ///< FiloProduto is "M"
extern const Condicao filoO;                ///< FiloProduto is "O"
extern const Condicao importado;            ///< OrigemProduto is 1
extern const Condicao cst60;                ///< CstIcms is "60"
extern const Condicao cst00;                ///< CstIcms is "00"
extern const Condicao graxaOuOleo;          ///< EhGraxaOuOleo
extern const Condicao pneuOuCamara;         ///< EhPneuOuCamara
extern const Condicao pneu;                 ///< EhPneu
extern const Condicao camara;               ///< EhCamara
extern const Condicao bikeUsada;            ///< BikeUsada
extern const Condicao comSubstituicao;      ///< eSubstituicao is not 0
extern const Condicao substituicaoPositiva; ///< eSubstituicao is above 0

/// The product caption contains `texto` (case-sensitive).
Condicao legendaContem(std::string texto);
/// The selected store is `codigo`, compared exactly.
Condicao loja(std::string codigo);

} // namespace cond

} // namespace calc
