#pragma once

#include "saving/tabelas_preco.h"

namespace calc {

class TFormPrincipal;

/// The click of a listing check box (cb50000Click … cb90000Click), acted on only while
/// AceitaCliquePromocao is true. Checked with a 7-character code label: lists the copy (a plain
/// insert into Tabela with the copy's prices and quantities; a row already there is an error
/// that goes on) and enables its fields; listing the 50 000 copy enables cb80000 and checks it
/// when eVlr80 is not below eVlr50. Otherwise unlists it (errors of the delete are ignored),
/// unlisting the 60 000 copy removing the 80 000 row as well, and disables its fields. Checking
/// cb80000 below the 50 000 price shows "O valor da 80.000 não pode ser inferior ao valor da
/// 50.000" and unchecks it.
void cbPromocaoClick(TFormPrincipal& tela, TabelaPreco tabela);

/// Marks a product in Tabela for the batch run: promotion "INDICAR" when `codigo` is its own
/// reference, the table's code when it lies in a promotional range, otherwise empty. One
/// update-or-insert on traGeral, committed at once.
void IndicarPromocao(TFormPrincipal& tela, int codigo, int codigoReferencia);

} // namespace calc
