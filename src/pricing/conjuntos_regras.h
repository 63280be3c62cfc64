#pragma once

#include "pricing/regras_saida.h"

#include <string_view>

namespace calc {

class Planilha;

/// The factory-value sum of a rule set; writes eValorFabrica.
using SomaValorFabrica = void (*)(const Situacao& situacao, Planilha& planilha);

/// A store's rule set: its factory-value sum and its five exit steps.
struct ConjuntoRegras {
    std::string_view nome;
    SomaValorFabrica CalcularValorFabrica;
    PassoSaida CalcularICMSSaida;
    PassoSaida CalcularPisCofinsSaida;
    PassoSaida CalcularIRPJ;
    PassoSaida CalcularCSLL;
    PassoSaida CalcularPrevidencia;
};

/// The rule set of a store code (compared exactly); nullptr for a code not in the chain.
const ConjuntoRegras* conjuntoDaLoja(std::string_view loja);

} // namespace calc
