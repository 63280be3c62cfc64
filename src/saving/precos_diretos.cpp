/*
 * Turns one 30-day price into the six price levels of a code's table and stores them.
 * DefinirPrecosPor30Dias takes the store from the sheet, PrecosPor30Dias works out the levels and
 * DefinirSeisPrecos writes them. Rounding waits until the write, so levels built on other levels
 * start from unrounded values.
 */
#include "saving/precos_diretos.h"

#include "platform/db/query.h"
#include "platform/ui/number_format.h"
#include "pricing/motor_calculo.h"
#include "pricing/niveis_preco.h"
#include "pricing/planilha.h"
#include "saving/instrucao_isolada.h"
#include "saving/tabelas_preco.h"
#include "screen/form_principal.h"

#include <string>

namespace calc {
namespace {

/// The cash, 30/60 and 30/60/90 prices of a 30-day price `x` in the code's table, with the
/// ratios the calculation screen uses for it (a product caption is not known here, so the
/// VIPAL exceptions do not apply).
std::array<double, 3> precosAPrazo(TabelaPreco tabela, double x) {
    switch (tabela) {
    case TabelaPreco::Normal:
        return {x - x * 0.045, x + x * 0.025, x + x * 0.05};
    case TabelaPreco::T50000:
    case TabelaPreco::T80000: {
        // Each later term divides the one before: 100 gives 101.5228… and then 103.0688…, stored
        // as 101.52 and 103.07.
        const double p3 = x / 0.985;
        return {x * 0.97, p3, p3 / 0.985};
    }
    case TabelaPreco::T60000: {
        const double p3 = x + x * 0.01;
        return {x - x * 0.01, p3, p3 + p3 * 0.01};
    }
    case TabelaPreco::T70000: {
        const double p3 = x * 1.01;
        return {x - x * 0.01, p3, p3 * 1.01};
    }
    case TabelaPreco::T90000:
        break;
    }
    // Only the 90 000 table gets here: 100 gives 97 for the three terms, below the 30-day price
    // itself.
    const double abaixo = x - x * 0.03;
    return {abaixo, abaixo, abaixo};
}

} // namespace

std::optional<std::array<double, 6>> PrecosPor30Dias(int codigo, double x, std::string_view loja) {
    if (!temTabelaDePreco(codigo))
        return std::nullopt;
    const auto [p1, p3, p4] = precosAPrazo(tabelaDoCodigo(codigo), x);
    double p5 = p4;
    double p6 = p4 * 1.05;
    // Elsewhere the counters follow the fourth price: a normal 100 gives 105 and 110.25. Here they
    // follow x instead, and a negative x never reaches FatorBalcao: −10 gives −10 and −11.
    if (LojaComFatorBalcao(loja)) {
        p5 = x * (x < 0 ? 1.0 : FatorBalcao(x));
        p6 = p5 * 1.1;
    }
    return std::array{p1, x, p3, p4, p5, p6};
}

bool DefinirSeisPrecos(TFormPrincipal& tela, int codigo, const std::array<double, 6>& precos) {
    db::Query& q = tela.Qry_Geral;
    q.setSql(kDefinirSeisPrecos);
    for (size_t i = 0; i < precos.size(); ++i)
        q.setDouble("Lambre" + std::to_string(i + 1), ui::roundHalfEven(precos[i], 2));
    q.setInt("Codigo", codigo);
    executarIsolada(tela.Tra_Geral, q);
    // An update that matches no row is no error, so the row count is what tells a missing product
    // from a written one.
    return q.rowsAffected() > 0;
}

bool DefinirPrecosPor30Dias(TFormPrincipal& tela, int codigo, double x) {
    const auto precos = PrecosPor30Dias(codigo, x, tela.motor().planilha().loja());
    return precos && DefinirSeisPrecos(tela, codigo, *precos);
}

} // namespace calc
