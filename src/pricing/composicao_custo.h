#pragma once

#include "pricing/conjuntos_regras.h"
#include "pricing/memoria_calculo.h"

namespace calc {

class Planilha;

/// Runs the eighteen steps of the cost build-up in order on the sheet, with the factory value
/// and the five exit steps of `regras`. An error of a step (platform::Error, a division by a
/// zero price) ends the run at that step, leaving what the earlier steps wrote.
void executarComposicaoCusto(const ConjuntoRegras& regras, const Situacao& situacao,
                             Planilha& planilha, const MemoriaDigitada& digitada);

/// The counter margins: eDifBalcao1 and eDifBalcao2 := (1 − eCusto / counter price) × 100;
/// a margin whose counter price is 0 shows 0.
void CalcularMargemBalcao(Planilha& planilha);

} // namespace calc
