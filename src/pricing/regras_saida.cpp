/*
 * Builds the common rate tables for exit taxes and runs a step against the sheet. Rules write
 * rates into the cells first, a later match overriding an earlier one, and the values are then
 * computed from what the cells hold.
 */
#include "pricing/regras_saida.h"

#include "pricing/planilha.h"

namespace calc {

// The bicycle rule comes last so that it beats the exceptions too. With n = 3 a used bicycle gets
// 3, then 0, and stays locked, since manter does not unlock.
Regras taxaFixa(double n, Regras excecoes) {
    Regras regras{{cond::sempre, bloquear, n}};
    regras.insert(regras.end(), excecoes.begin(), excecoes.end());
    regras.push_back({cond::bikeUsada, manter, 0});
    return regras;
}

Regras tresRegras(double n) {
    using namespace cond;
    return {
        {!filoM && !graxaOuOleo, bloquear, n},
        {filoM && !pneuOuCamara && !graxaOuOleo, bloquear, n},
        {filoM && pneuOuCamara && graxaOuOleo, bloquear, n},
        {bikeUsada, manter, 0},
    };
}

namespace {

// IcmsComCat with eCAT 50, price 200 and rate 10 gives 10 before vICMS_Entrada is deducted.
// Liquida needs a non-null `entrada`.
double valorDaTaxa(Formula formula, double taxa, const ImpostoSaida& imposto,
                   const Planilha& planilha) {
    const double preco = planilha.VlCalculado2.value();
    switch (formula) {
    case Formula::Nenhuma:
        return 0;
    case Formula::Simples:
        return preco * taxa / 100;
    case Formula::Liquida:
        return preco / 100 * taxa - imposto.entrada->value();
    case Formula::IcmsComCat:
        return planilha.eCAT.value() / 100 * preco * taxa / 100 - planilha.vICMS_Entrada.value();
    }
    return 0;
}

} // namespace

void aplicarPassoSaida(const PassoSaida& passo, std::span<const ImpostoSaida> impostos,
                       const Situacao& situacao) {
    for (const ImpostoSaida& imposto : impostos)
        imposto.valor.setValue(0);
    for (const Regra& regra : passo.regras) {
        if (!regra.quando(situacao))
            continue;
        if (regra.trava == bloquear)
            for (const ImpostoSaida& imposto : impostos)
                BloquearCelula(imposto.taxa);
        const auto taxas = regra.taxas.valores();
        for (std::size_t i = 0; i < taxas.size() && i < impostos.size(); ++i)
            impostos[i].taxa.setValue(taxas[i]);
    }
    for (const ImpostoSaida& imposto : impostos) {
        // Read back from the cell, so a rate no rule touched still counts.
        const double taxa = imposto.taxa.value();
        if (taxa > 0)
            imposto.valor.setValue(valorDaTaxa(passo.formula, taxa, imposto, situacao.planilha));
    }
}

} // namespace calc
