#pragma once

namespace calc {

class TFormPrincipal;

// The writes of the batch run of its own, each one statement on the connected store database
// in a transaction of its own, committed at once; database errors go on to the caller.

/// Deletes the Tabela rows whose Codigo is `codigo` (the promotional listing of that code), on
/// qryGeral with traGeral; nothing when there is none.
void RetirarDaTabela(TFormPrincipal& tela, int codigo);

/// Sets Quant1 … Quant4 of the product `codigo` to `quantidade`, on Qry_Geral with Tra_Geral;
/// nothing when no product has that code.
void DefinirQuantidades(TFormPrincipal& tela, int codigo, int quantidade);

} // namespace calc
