/*
 * Works out a product's cost, branch value and profit on the sheet, one tax or charge at a time.
 * The sheet is the shared state: steps read amounts that earlier steps wrote and leave their own
 * in its cells, so the call order in executarComposicaoCusto is part of the calculation. Some
 * steps test the store code directly, while the factory value and five exit taxes come from the
 * store's rule set. The counter margins are a separate pass over the finished cost.
 */
#include "pricing/composicao_custo.h"

#include "platform/error.h"
#include "platform/ui/division.h"
#include "pricing/planilha.h"

#include <array>
#include <cmath>

namespace calc {

namespace {

using ui::NumericEdit;

/// The clerk's typed rate wins over the rules once the cell was changed by hand.
void aplicarDigitado(NumericEdit& taxa, const ValorDigitado& memoria) {
    if (memoria.digitado())
        taxa.setValue(memoria.saida);
}

// Bundles what a step needs for one run. It holds references only, so it must not outlive the
// arguments of executarComposicaoCusto.
struct Passo {
    const ConjuntoRegras& regras;
    const Situacao& s;
    Planilha& p;
    const MemoriaDigitada& digitada;

    const ContextoProduto& produto() const { return s.produto; }
    bool lojaE(std::string_view codigo) const { return s.loja == codigo; }
    bool legendaContem(const char* texto) const {
        return produto().LegendaProduto.find(texto) != std::string::npos;
    }
    bool legendaComeca(const char* texto) const {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        return produto().LegendaProduto.rfind(texto, 0) == 0;
    }
};

void CalcularIPIEntrada(const Passo& c) {
    Planilha& p = c.p;
    // Undone below for exempt products; without it a lock from an earlier product would stay on
    // the cell.
    LiberarCelula(p.eIPI_Entrada);
    p.vIPI_Entrada.setValue(0);
    const bool lubrificanteSemIpi =
        c.produto().EhGraxaOuOleo &&
        (c.lojaE("MARUÇEDA") || c.lojaE("FERUNDAG") || c.lojaE("CIRVA"));
    if (c.produto().BikeUsada || lubrificanteSemIpi) {
        BloquearCelula(p.eIPI_Entrada);
        p.eIPI_Entrada.setValue(0);
    }
    // Comes after the zeroing, so a typed rate holds even for an exempt product. The amount is
    // worked out from the final rate: 10 on an eNF of 200 gives 20.
    aplicarDigitado(p.eIPI_Entrada, c.digitada.eIPI_Entrada);
    if (p.eIPI_Entrada.value() > 0)
        p.vIPI_Entrada.setValue(p.eNF.value() * p.eIPI_Entrada.value() / 100);
}

void CalcularSubstituicao(const Passo& c) {
    Planilha& p = c.p;
    if (c.produto().BikeUsada)
        p.eSubstituicao.setValue(0);
    // In this store the word may stand anywhere in the caption; electric bicycles keep their rate.
    if (c.lojaE("KT-OSVEL") && c.legendaContem("BICICLETA") && !c.produto().EhBicicletaEletrica)
        p.eSubstituicao.setValue(0);
    aplicarDigitado(p.eSubstituicao, c.digitada.eSubstituicao);
    // Unlike the other entry steps, the amount is cleared here in the else branch, so a rate of
    // zero or below leaves no amount from an earlier run.
    if (p.eSubstituicao.value() > 0)
        p.vSubstituicao.setValue(p.eNF.value() * p.eSubstituicao.value() / 100);
    else
        p.vSubstituicao.setValue(0);
}

void CalcularPisCofinsEntrada(const Passo& c) {
    Planilha& p = c.p;
    p.vPIS_Entrada.setValue(0);
    p.vCofins_Entrada.setValue(0);
    if (c.produto().BikeUsada) {
        p.ePIS_Entrada.setValue(0);
        p.eCofins_Entrada.setValue(0);
    }
    // Needs the IPI and substitution amounts of the two steps before it: 1000 + 100 + 50 gives a
    // base of 1150, not 1000.
    const double base = p.eNF.value() + p.vIPI_Entrada.value() + p.vSubstituicao.value();
    if (p.ePIS_Entrada.value() > 0)
        p.vPIS_Entrada.setValue(base * p.ePIS_Entrada.value() / 100);
    if (p.eCofins_Entrada.value() > 0)
        p.vCofins_Entrada.setValue(base * p.eCofins_Entrada.value() / 100);
}

// Freight is a share of the order value; a negative rate gives a negative freight.
void CalcularFrete(const Passo& c) {
    Planilha& p = c.p;
    if (c.produto().BikeUsada)
        p.eFrete.setValue(0);
    try {
        p.vFrete.setValue(p.eFrete.value() / 100 *
                          (p.ePedido.value() + p.vSubstituicao.value() + p.vIPI_Entrada.value()));
    } catch (const platform::Error&) {
        // A freight that cannot be worked out counts as none; the calculation goes on.
        p.vFrete.setValue(0);
    }
}

void CalcularICMSEntrada(const Passo& c) {
    Planilha& p = c.p;
    const ContextoProduto& produto = c.produto();
    p.vICMS_Entrada.setValue(0);
    // A positive rate is replaced by 3.5 whatever it was; a rate of 0 stays 0, so a product
    // without entry ICMS does not gain one.
    if (c.lojaE("LAMBRE") && produto.FiloProduto != "M" && !produto.EhGraxaOuOleo &&
        p.eICMS_Entrada.value() > 0)
        p.eICMS_Entrada.setValue(3.5);
    if (c.lojaE("FERUNDAG") && produto.EhGraxaOuOleo)
        p.eICMS_Entrada.setValue(0);
    // Any substitution rate other than 0 removes the entry ICMS, a negative one included. A typed
    // ICMS rate still wins, as it is applied afterwards.
    if (produto.BikeUsada || p.eSubstituicao.value() != 0)
        p.eICMS_Entrada.setValue(0);
    aplicarDigitado(p.eICMS_Entrada, c.digitada.eICMS_Entrada);
    // The base takes in the IPI but not the substitution: 3.5 on 1000 + 100 gives 38.5.
    if (p.eICMS_Entrada.value() > 0)
        p.vICMS_Entrada.setValue(p.eICMS_Entrada.value() / 100 *
                                 (p.eNF.value() + p.vIPI_Entrada.value()));
}

void CalcularCAT(const Passo& c) {
    Planilha& p = c.p;
    BloquearCelula(p.eCAT);
    // 100 means no scaling: AplicarCAT returns at once on it.
    p.eCAT.setValue(100);
    if (!c.lojaE("CIRVA"))
        return;
    p.eCAT.setValue(50);
    if (p.ePedido.value() != p.eNF.value()) {
        // With an eNF of 500 and a price of 1000, 500 × 1.4 / 1000 gives 70. When order value and
        // eNF are equal the 50 stays; a result above 100 is cut to 100 so that the exit values
        // never grow.
        p.eCAT.setValue(ui::divide(p.eNF.value() * 1.4, p.VlCalculado2.value()) * 100);
        if (p.eCAT.value() > 100)
            p.eCAT.setValue(100);
    }
}

void CalcularIPISaida(const Passo& c) {
    Planilha& p = c.p;
    BloquearCelula(p.eIPI_Saida);
    p.eIPI_Saida.setValue(0);
    p.vIPI_Saida.setValue(0);
    if (!c.lojaE("CIRVA") || c.produto().OrigemProduto != 1)
        return;
    // Half the product's rate is charged: 10 becomes 5.
    const double taxa = c.produto().IpiSaidaProduto / 2;
    p.eIPI_Saida.setValue(taxa);
    if (taxa > 0) {
        p.vIPI_Saida.setValue(p.VlCalculado2.value() * taxa / 100);
        // The entry IPI is taken off: 5 on a price of 1000 is 50, and an entry IPI of 30 leaves
        // 20. The result may fall below zero, and AplicarCAT then leaves it unscaled.
        p.vIPI_Saida.setValue(p.vIPI_Saida.value() - p.vIPI_Entrada.value());
    }
}

void CalcularICMSSaida(const Passo& c) {
    // The entry amount goes along as an optional third member; IRPJ, CSLL and Previdencia have no
    // entry counterpart and omit it.
    const std::array impostos{ImpostoSaida{c.p.eICMS_Saida, c.p.vICMS_Saida, &c.p.vICMS_Entrada}};
    aplicarPassoSaida(c.regras.CalcularICMSSaida, impostos, c.s);
}

void CalcularPisCofinsSaida(const Passo& c) {
    // The order must match the rate pairs in the rule sets, PIS first and Cofins second, as in
    // 0.65 and 3.
    const std::array impostos{
        ImpostoSaida{c.p.ePIS_Saida, c.p.vPIS_Saida, &c.p.vPIS_Entrada},
        ImpostoSaida{c.p.eCofins_Saida, c.p.vCofins_Saida, &c.p.vCofins_Entrada},
    };
    aplicarPassoSaida(c.regras.CalcularPisCofinsSaida, impostos, c.s);
}

void CalcularIRPJ(const Passo& c) {
    const std::array impostos{ImpostoSaida{c.p.eIRPJ, c.p.vIRPJ}};
    aplicarPassoSaida(c.regras.CalcularIRPJ, impostos, c.s);
}

void CalcularCSLL(const Passo& c) {
    const std::array impostos{ImpostoSaida{c.p.eCSLL, c.p.vCSLL}};
    aplicarPassoSaida(c.regras.CalcularCSLL, impostos, c.s);
}

void CalcularPrevidencia(const Passo& c) {
    const std::array impostos{ImpostoSaida{c.p.ePREVIDENCIA, c.p.vPrevidencia}};
    aplicarPassoSaida(c.regras.CalcularPrevidencia, impostos, c.s);
}

/// The expenses rates of one range of product codes.
struct FaixaDespesas {
    int de, ate;
    double reduzido, cheio, camara;
};

// Both ends are inclusive and the ranges do not overlap, so a code matches one row at most. A code
// outside them all keeps the rate already in the cell.
constexpr std::array<FaixaDespesas, 6> faixasDespesas{{
    {1'000'000, 4'999'999, 15, 17, 15},
    {5'000'000, 5'999'999, 10, 13, 10},
    {6'000'000, 6'999'999, 12, 14, 12},
    {7'000'000, 7'999'999, 13, 15, 13},
    {8'000'000, 8'999'999, 13, 15, 13},
    {9'000'000, 9'999'998, 15, 17, 14},
}};

void CalcularDespesas(const Passo& c) {
    Planilha& p = c.p;
    const ContextoProduto& produto = c.produto();
    BloquearCelula(p.eDespesas);
    p.vDespesas.setValue(0);
    const bool reduzido = produto.EhPneu || c.legendaComeca("OLEO") || c.legendaComeca("BICICLETA");
    const int codigo = p.codigoProduto();
    for (const FaixaDespesas& faixa : faixasDespesas) {
        if (codigo < faixa.de || codigo > faixa.ate)
            continue;
        // Later choices override earlier ones: code 5,200,000 gets 10 as a tyre and 13 otherwise,
        // a used bike in the first range gets 10, and the rate for tubes replaces whatever was
        // chosen.
        double taxa = reduzido ? faixa.reduzido : faixa.cheio;
        if (faixa.de == 1'000'000 && produto.BikeUsada)
            taxa = 10;
        p.eDespesas.setValue(taxa);
        if (produto.EhCamara)
            p.eDespesas.setValue(faixa.camara);
    }
    if (p.eDespesas.value() > 0)
        p.vDespesas.setValue(p.VlCalculado2.value() * p.eDespesas.value() / 100);
}

// CAT scales the positive exit values (CIRVA sells part of the goods under it).
void AplicarCAT(const Passo& c) {
    Planilha& p = c.p;
    // Below 100 only for CIRVA, since CalcularCAT leaves 100 for the other stores.
    if (p.eCAT.value() >= 100)
        return;
    const double fator = p.eCAT.value() / 100;
    const bool cirva = c.lojaE("CIRVA");
    for (NumericEdit* valor : {&p.vIPI_Saida, cirva ? &p.vICMS_Saida : nullptr, &p.vPIS_Saida,
                               &p.vCofins_Saida, &p.vCSLL, &p.vIRPJ, &p.vPrevidencia}) {
        // Zero and negative values are left alone: at a CAT of 70, a tax of 100 becomes 70 while
        // -10 stays -10.
        if (valor && valor->value() > 0)
            valor->setValue(valor->value() * fator);
    }
}

void CalcularCusto(const Passo& c) {
    Planilha& p = c.p;
    BloquearCelula(p.eCusto);
    // Freight and entry taxes are not added here because the factory value already contains those
    // that the store's rule set counts. A negative exit value lowers the cost.
    p.eCusto.setValue(p.eValorFabrica.value() + p.vDespesas.value() + p.vPrevidencia.value() +
                      p.vIRPJ.value() + p.vCSLL.value() + p.vIPI_Saida.value() +
                      p.vICMS_Saida.value() + p.vPIS_Saida.value() + p.vCofins_Saida.value());
}

// The branch value carries half of the exit taxes and none of the expenses.
void CalcularFilial(const Passo& c) {
    Planilha& p = c.p;
    BloquearCelula(p.eFilial);
    const bool motoImportadaFerundag =
        c.lojaE("FERUNDAG") && c.produto().FiloProduto == "M" && c.produto().OrigemProduto == 1;
    // Dropped only from the branch value; the cost above still carries this ICMS.
    const double icms = motoImportadaFerundag ? 0 : p.vICMS_Saida.value();
    // A factory value of 1000 with exit taxes of 200 gives 1100.
    p.eFilial.setValue(p.eValorFabrica.value() +
                       (p.vIPI_Saida.value() + p.vPIS_Saida.value() + p.vCofins_Saida.value() +
                        icms + p.vPrevidencia.value() + p.vCSLL.value() + p.vIRPJ.value()) /
                           2);
}

// The profit is worked out and rounded to cents with ties to even in extended precision, on
// the double nearest 0,01 (so 96,875 gives 96,87: that double lies a little above 0,01).
void CalcularLucro(const Passo& c) {
    Planilha& p = c.p;
    BloquearCelula(p.eLucro);
    // A cost of 90 on a price of 120 is 75 percent, leaving a profit of 25.
    const long double lucro = 100.0L - ui::divide(static_cast<long double>(p.eCusto.value()) * 100,
                                                  static_cast<long double>(p.VlCalculado2.value()));
    const long double centavo = 0.01;
    const long double arredondado = std::nearbyint(lucro / centavo) * centavo;
    p.eLucro.setValue(static_cast<double>(arredondado));
    // The colour follows the rounded profit, so a loss of 0.004 rounds to zero and shows black
    // rather than red.
    p.eLucro.setFontColor(arredondado < 0   ? ui::colors::Red
                          : arredondado > 0 ? ui::colors::Blue
                                            : ui::colors::Black);
}

} // namespace

void executarComposicaoCusto(const ConjuntoRegras& regras, const Situacao& situacao,
                             Planilha& planilha, const MemoriaDigitada& digitada) {
    const Passo passo{regras, situacao, planilha, digitada};
    CalcularIPIEntrada(passo);
    CalcularSubstituicao(passo);
    CalcularPisCofinsEntrada(passo);
    CalcularFrete(passo);
    CalcularICMSEntrada(passo);
    // Adds up the order value, entry taxes and freight, so it has to follow the five steps above.
    regras.CalcularValorFabrica(situacao, planilha);
    CalcularCAT(passo);
    CalcularIPISaida(passo);
    CalcularICMSSaida(passo);
    CalcularPisCofinsSaida(passo);
    CalcularIRPJ(passo);
    CalcularCSLL(passo);
    CalcularDespesas(passo);
    CalcularPrevidencia(passo);
    // Must come after the last exit tax and before the cost and branch value, which sum the scaled
    // amounts.
    AplicarCAT(passo);
    CalcularCusto(passo);
    CalcularFilial(passo);
    CalcularLucro(passo);
}

// Reads eCusto, so it has to run after the cost has been worked out.
void CalcularMargemBalcao(Planilha& planilha) {
    const double custo = planilha.eCusto.value();
    const auto margem = [custo](double preco) {
        // A cost of 80 against a price of 100 gives 20; a cost above the price gives a negative
        // margin.
        return preco == 0 ? 0 : (1 - custo / preco) * 100;
    };
    planilha.eDifBalcao1.setValue(margem(planilha.VlBalcao5.value()));
    planilha.eDifBalcao2.setValue(margem(planilha.VlBalcao6.value()));
}

} // namespace calc
