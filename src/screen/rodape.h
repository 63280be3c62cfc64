#pragma once

namespace calc {

class TFormPrincipal;

// The sales and stock footer: sales of the last 30, 90 and 366 days by price table, cash
// sales and transfers, sales value and profit, and the last arrival, for one store at a time
// (its radio button) or summed over all stores ("TOTAL GERAL").

/// Binds the footer's handlers: the mouse released on a store radio button (their click does
/// nothing), eRodape's click, the general footer Button7 and the click on Grupo.
void ligarRodape(TFormPrincipal& tela);

/// The footer for the checked radio button: blanks the footer and the promotional block
/// (LimparTela), connects to the checked store's database and computes the footer there; with
/// "TOTAL GERAL" checked it visits every store's database once and sums them. The connection
/// always ends on the database it had before, also when a store cannot be opened or a query
/// fails; the error then goes on.
void MostrarRodape(TFormPrincipal& tela);

/// The footer of the connected database added to what the grid shows, for the normal product
/// in lblCodigo (nothing when the typed code is not above 0): quantities, sales values and
/// profits, the last arrival, the copy into the store's block of the general footer, and the
/// three percentages. Throws platform::Error ("EConvertError") when lblCodigo is not a code.
void CalcularRodape(TFormPrincipal& tela);

/// The general footer "Rodapé Geral": panCompras shown and the footer of LAMBRE, MARUÇEDA,
/// VOLTERIM, ZENDRAKO, FERUNDAG, SIBELAN, CIRVA, KT-FERUNDA, KT-OSVEL and KTV-1 in turn, the
/// five stores with a block copied there; nothing when the typed code is not above 0.
void Button7Click(TFormPrincipal& tela);

/// The three profit percentages from the grid's profits and sales values, all "0,0" when any
/// sales value is 0.
void AIBKVLAfterConnect(TFormPrincipal& tela);

} // namespace calc
