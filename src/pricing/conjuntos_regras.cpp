/*
 * Holds the price rules of each store group and finds the set that belongs to a store code. A set
 * pairs a function for the factory value with five exit steps, each a list of conditions and rates
 * plus the formula that turns the rate into an amount. The lists run from the general case to the
 * exceptions, so the order of their entries matters. The small builders at the top keep steps that
 * several stores share in one place.
 */
#include "pricing/conjuntos_regras.h"

#include "pricing/planilha.h"
#include "store/store_registry.h"

#include <utility>

namespace calc {

namespace {

using namespace cond;

// Factory value: the order value plus what each rule set counts of the entry values.

void valorFabricaPadrao(const Situacao&, Planilha& p) {
    // The entry PIS and Cofins are left out here: 1000 + 100 IPI + 35 ICMS + 0 substitution + 20
    // freight gives 1155, whatever those two amount to.
    p.eValorFabrica.setValue(p.ePedido.value() + p.vIPI_Entrada.value() + p.vICMS_Entrada.value() +
                             p.vSubstituicao.value() + p.vFrete.value());
}

void valorFabricaLambre(const Situacao& s, Planilha& p) {
    // Counts the entry PIS and Cofins, unlike the default, and holds the entry ICMS back for the
    // test below.
    p.eValorFabrica.setValue(p.ePedido.value() + p.vIPI_Entrada.value() + p.vPIS_Entrada.value() +
                             p.vCofins_Entrada.value() + p.vSubstituicao.value() +
                             p.vFrete.value());
    // Motorcycle tyres and tubes, and lubricants of any line, leave the entry ICMS out. A
    // lubricant counts on its own, whatever the line, as it does in LAMBRE's exit ICMS, exit
    // PIS/Cofins and entry ICMS rules: bicycle-line grease is treated like motorcycle oil.
    const bool semCreditoIcms =
        (s.produto.FiloProduto == "M" && s.produto.EhPneuOuCamara) || s.produto.EhGraxaOuOleo;
    if (!semCreditoIcms)
        p.eValorFabrica.setValue(p.eValorFabrica.value() + p.vICMS_Entrada.value());
}

void valorFabricaFerundag(const Situacao& s, Planilha& p) {
    // Only products of origin 1 count the entry PIS and Cofins; the rest use the default sum.
    if (s.produto.OrigemProduto != 1) {
        valorFabricaPadrao(s, p);
        return;
    }
    p.eValorFabrica.setValue(p.ePedido.value() + p.vIPI_Entrada.value() + p.vICMS_Entrada.value() +
                             p.vPIS_Entrada.value() + p.vCofins_Entrada.value() +
                             p.vSubstituicao.value() + p.vFrete.value());
}

// Shared exit steps.

Condicao usadaOuSubstituicao() {
    // Tests the substitution rate for being other than 0, so a negative rate counts as well.
    return bikeUsada || comSubstituicao;
}

// Carries two zeros because it fills the PIS and Cofins step, which takes a pair of rates.
PassoSaida semImposto() {
    return {{{sempre, bloquear, {0, 0}}}, Formula::Nenhuma};
}
// Exceptions are listed after the fixed rate, which stands for products that match none of them.
PassoSaida fixaSimples(double n, Regras excecoes = {}) {
    return {taxaFixa(n, std::move(excecoes)), Formula::Simples};
}
PassoSaida tresRegrasSimples(double n) {
    return {tresRegras(n), Formula::Simples};
}
PassoSaida icmsUnico(double n) {
    return {{{sempre, bloquear, n}, {usadaOuSubstituicao(), manter, 0}}, Formula::Simples};
}

// Shared by LAMBRE and CIRVA, so a change here alters both. Each pair is PIS, then Cofins. A tube
// outside line M matches the 0.65 and 3 of the first entry and then the zeros of the second, which
// therefore has to come after it.
PassoSaida pisCofinsLambre() {
    return {{
                {!filoM && !graxaOuOleo, bloquear, {0.65, 3}},
                {!filoM && !graxaOuOleo && pneuOuCamara, manter, {0, 0}},
                {filoM && !pneuOuCamara && !graxaOuOleo, bloquear, {0.65, 3}},
                {filoM && pneuOuCamara, bloquear, {0, 0}},
                {graxaOuOleo, bloquear, {0, 0}},
                {bikeUsada, manter, {0, 0}},
            },
            Formula::Liquida};
}

// MARUÇEDA, VOLTERIM and ZENDRAKO charge no ICMS on exit and keep the product's PIS and Cofins.
ConjuntoRegras semIcmsSaida(std::string_view nome) {
    return {nome,
            valorFabricaPadrao,
            {{{sempre, bloquear, 0}}, Formula::Nenhuma},
            {{
                 {sempre, bloquear},
                 {filoM && pneuOuCamara, bloquear, {0, 0}},
                 {graxaOuOleo, bloquear, {0, 0}},
                 {bikeUsada, manter, {0, 0}},
             },
             Formula::Liquida},
            tresRegrasSimples(1.8),
            tresRegrasSimples(1.2),
            fixaSimples(1.02)};
}

// A tyre of line O matches the 6.1 of the first entry and then the 0 further down; a line M
// product that is neither tyre, tube nor lubricant gets 8, unless its caption contains TINTA. CST
// 60, used bikes and substitution close the list because they remove the ICMS whatever the line.
ConjuntoRegras CalcularLambre() {
    return {"CalcularLambre",
            valorFabricaLambre,
            {{
                 {!filoM && !graxaOuOleo, bloquear, 6.1},
                 {filoM && !pneuOuCamara && !graxaOuOleo, bloquear, 8},
                 {filoM && pneuOuCamara, bloquear, 0},
                 {filoO && pneuOuCamara, bloquear, 0},
                 {graxaOuOleo, bloquear, 0},
                 {filoM && (legendaContem("TINTA") || graxaOuOleo || pneuOuCamara), bloquear, 0},
                 {cst60, manter, 0},
                 {usadaOuSubstituicao(), manter, 0},
             },
             Formula::Liquida},
            pisCofinsLambre(),
            tresRegrasSimples(1.8),
            tresRegrasSimples(1.2),
            fixaSimples(1.02)};
}

// Only the exit ICMS has a rate, 9, and it falls to 0 for used bikes and products with
// substitution. The remaining steps are present with zero rates, so the cost build-up needs no
// special case for this store.
ConjuntoRegras CalcularSolvante() {
    return {"CalcularSolvante",
            valorFabricaPadrao,
            {{{sempre, manter, 9}, {usadaOuSubstituicao(), manter, 0}}, Formula::Simples},
            semImposto(),
            fixaSimples(0),
            fixaSimples(0),
            fixaSimples(0)};
}

ConjuntoRegras CalcularFerundag() {
    return {"CalcularFerundag",
            valorFabricaFerundag,
            {{
                 {sempre, bloquear, 0},
                 {!filoM && !graxaOuOleo, manter, 4},
                 {filoM && importado, manter, 18.91},
                 {usadaOuSubstituicao(), manter, 0},
             },
             Formula::Simples},
            {{
                 {!filoM && !pneuOuCamara && !graxaOuOleo, bloquear, {1.65, 7.6}},
                 {!filoM && pneuOuCamara, bloquear, {0, 0}},
                 {!filoM && legendaContem("BICICLETA"), bloquear, {1.65, 7.6}},
                 {filoM && !pneuOuCamara && !graxaOuOleo, bloquear, {1.65, 7.6}},
                 {filoM && pneuOuCamara, bloquear, {0, 0}},
                 {graxaOuOleo, bloquear, {0, 0}},
                 {bikeUsada, manter, {0, 0}},
             },
             Formula::Liquida},
            tresRegrasSimples(1.3),
            tresRegrasSimples(1.03),
            fixaSimples(1.02)};
}

// Charges exit ICMS alone, with 10.7 for everything but used bikes and products with substitution.
ConjuntoRegras CalcularKtFerunda() {
    return {"CalcularKtFerunda", valorFabricaPadrao, icmsUnico(10.7), semImposto(),
            fixaSimples(0),      fixaSimples(0),     fixaSimples(0)};
}

ConjuntoRegras CalcularSibelan() {
    return {"CalcularSibelan",
            valorFabricaPadrao,
            icmsUnico(7.3),
            {{
                 {!pneuOuCamara && !graxaOuOleo, bloquear, {0, 0}},
                 {pneuOuCamara && graxaOuOleo, bloquear, {0, 0}},
                 {legendaContem("BICICLETA"), bloquear, {0, 0}},
                 {cst00, manter, {0, 0}},
                 {bikeUsada, manter, {0, 0}},
             },
             Formula::Liquida},
            fixaSimples(0),
            fixaSimples(0),
            fixaSimples(0)};
}

// CST 60 takes the ICMS from 19 to 0. For CST 00 the last three steps use slightly higher rates,
// 0.54 in place of 0.5 and 4.6 in place of 4.1. The ICMS has a formula of its own, which no other
// set uses.
ConjuntoRegras CalcularCirva() {
    return {"CalcularCirva",
            valorFabricaPadrao,
            {{
                 {sempre, bloquear, 19},
                 {cst60, manter, 0},
                 {usadaOuSubstituicao(), manter, 0},
             },
             Formula::IcmsComCat},
            pisCofinsLambre(),
            fixaSimples(0.5, {{cst00, manter, 0.54}}),
            fixaSimples(0.5, {{cst00, manter, 0.54}}),
            fixaSimples(4.1, {{cst00, manter, 4.6}})};
}

// One set serves more than one store, so the store is tested inside the list: KTV-1 gets 9.5 and
// the others 10.7. Only a substitution rate above 0 clears the ICMS here; a negative one leaves
// it, unlike in the sets that use usadaOuSubstituicao.
ConjuntoRegras CalcularKtv1() {
    return {"CalcularKtv1",
            valorFabricaPadrao,
            {{
                 {sempre, bloquear, 10.7},
                 {loja("KTV-1"), manter, 9.5},
                 {bikeUsada || substituicaoPositiva, manter, 0},
             },
             Formula::Simples},
            semImposto(),
            fixaSimples(0),
            fixaSimples(0),
            fixaSimples(0)};
}

} // namespace

// Returns null for a code that findStore does not know, so callers must check. The sets live until
// the program ends, and the pointer may be kept.
const ConjuntoRegras* conjuntoDaLoja(std::string_view loja) {
    // Built on the first call rather than at load, by which time the named conditions they copy
    // have normally been constructed.
    static const ConjuntoRegras lambre = CalcularLambre();
    static const ConjuntoRegras solvante = CalcularSolvante();
    // The next two have identical rules and differ only in the name they carry.
    static const ConjuntoRegras maruceda = semIcmsSaida("CalcularMaruceda");
    static const ConjuntoRegras volterim = semIcmsSaida("CalcularVolterim");
    static const ConjuntoRegras ferundag = CalcularFerundag();
    static const ConjuntoRegras cirva = CalcularCirva();
    static const ConjuntoRegras ktv1 = CalcularKtv1();
    static const ConjuntoRegras ktFerunda = CalcularKtFerunda();
    static const ConjuntoRegras sibelan = CalcularSibelan();
    const std::optional<Store> store = findStore(loja);
    if (!store)
        return nullptr;
    // There is no default case, so a compiler can warn about a group added to the enumeration but
    // not handled here.
    switch (store->ruleGroup) {
    case PriceRuleGroup::Lambre:
        return &lambre;
    case PriceRuleGroup::Solvante:
        return &solvante;
    case PriceRuleGroup::Maruceda:
        return &maruceda;
    case PriceRuleGroup::Volterim:
        return &volterim;
    case PriceRuleGroup::Ferundag:
        return &ferundag;
    case PriceRuleGroup::Cirva:
        return &cirva;
    // The group and its rule set go by different names; this is the set that singles out KTV-1.
    case PriceRuleGroup::Parvilot:
        return &ktv1;
    case PriceRuleGroup::KtFerunda:
        return &ktFerunda;
    case PriceRuleGroup::Sibelan:
        return &sibelan;
    }
    return nullptr;
}

} // namespace calc
