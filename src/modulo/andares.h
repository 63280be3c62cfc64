#pragma once

namespace calc {

class TFormPrincipal;

/// Binds the floors built on the main screen while it is being built: the saving (F5,
/// btGravar and the handlers of ligarGravacao) and the batch (Button5). Given to CallProc
/// through LigacoesHost::ligarAndares, or to TFormPrincipal's constructor.
void ligarAndares(TFormPrincipal& tela);

} // namespace calc
