#pragma once

namespace calc {

class TFormPrincipal;

/// Keeps the prices before a batch run overwrites them: shows "Salvando preço anterior" (the
/// status stays up), then copies the six prices, the three costs and the stock of every
/// Produtos row of a normal product `codigo` (1 000 000 to 4 999 999: the rows that refer to
/// it, its copies included), or of the one row of any other code, into Preco_Anterior, dated
/// today, replacing the row kept for the same code. One statement per row on Tra_Geral,
/// committed at once, in the order of the codes; a failing one ends it with the rows before
/// it written. A code with no product writes nothing.
void SalvarPrecoAnterior(TFormPrincipal& tela, int codigo);

} // namespace calc
