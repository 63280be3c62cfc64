#pragma once

namespace calc {

class TFormPrincipal;

/// Saves the calculation on the screen: the refusals (50 000 codes without the permission,
/// codes 7 000 000 and 9 000 000, a profit not above 0 without the permission; each with its
/// message and focus), then the normal product's row and record, the rows and records of its
/// promotional copies with their derived prices, the 70 000 Tabela row, the clearing of the
/// 90 000 and NULO rows (KTV-1 keeps its 90 000 rows) and, at FERUNDAG, the out-of-state pass.
/// A disabled btGravar makes it a silent no-op. Each statement commits on its own; a failing
/// one ends the save with its error, the rows committed before it staying written. True when
/// the product was written: false when a refusal (or the disabled button) stopped it and for a
/// code outside 1 000 000 to 9 999 999, which no table holds.
bool GravarCalculo(TFormPrincipal& tela);

/// The button "Gravar (F5)": an interactive save (GravandoLote cleared), then GravarCalculo.
void btGravarClick(TFormPrincipal& tela);

} // namespace calc
