/*
 * Forwards the engine's sheet and calculation memory, so callers need only the screen.
 */
#include "saving/tela_gravacao.h"

#include "pricing/motor_calculo.h"

namespace calc {

Planilha& TelaGravacao::planilha() const {
    return motor.planilha();
}

MemoriaCalculo& TelaGravacao::memoria() const {
    return motor.memoria();
}

} // namespace calc
