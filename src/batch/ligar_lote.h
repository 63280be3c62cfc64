#pragma once

#include <string>
#include <string_view>

namespace calc {

class TFormPrincipal;

/// The store code of a list for the store shown in eLojas: MARUÇEDA becomes MARUCEDA and
/// FERUNDAG becomes FERUNDA; any other text stays as it is.
std::string lojaDoLote(std::string_view loja);

/// "Automático": EmLote is set and a new list window opens modally for the store of eLojas,
/// with "Executar" disabled and ListaComPrecos cleared. Once it has closed the command ends:
/// EmLote, GravandoLote and PrecosGravados are cleared (also when an error ends it) and the
/// focus goes to eCodigo.
void Button5Click(TFormPrincipal& tela);

/// Binds Button5 of the main screen to Button5Click.
void ligarLote(TFormPrincipal& tela);

} // namespace calc
