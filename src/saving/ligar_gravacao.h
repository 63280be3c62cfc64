#pragma once

namespace calc {

class TFormPrincipal;

/// Binds the saving's handlers on the main screen: GravarCalculo (F5) and btGravar, the
/// listing check boxes with their mouse presses, the jumps to the copies and back, the
/// quantity fields' Enter keys and exits, the Flags dialog, the promotion fields, eECommerce
/// (written only on the clerk's own change), eAutomatico and chFora.
void ligarGravacao(TFormPrincipal& tela);

} // namespace calc
