/*
 * Hands the main screen to the saving, then the batch.
 */
#include "modulo/andares.h"

#include "batch/ligar_lote.h"
#include "saving/ligar_gravacao.h"

namespace calc {

void ligarAndares(TFormPrincipal& tela) {
    ligarGravacao(tela);
    ligarLote(tela);
}

} // namespace calc
