#pragma once

namespace calc {

class TFormPrincipal;

// The product load: the clerk types a code into eCodigo, Enter moves to eData, and entering
// eData reads the product from the connected store database into the screen and the product
// context.

/// Binds eCodigoEnter, eCodigoKeyPress, eCodigoExit, eDataEnter, chCalculadoClick and
/// vlrFora2Exit on the screen (eData's exit and keys and VlBalcao6's entry are the sheet's).
void ligarCargaProduto(TFormPrincipal& tela);

/// Resets the screen for a new product: promotional block locked, save buttons disabled,
/// the general footer closed (the focus then goes to eDataEntrada), typed values and flags
/// forgotten, footer, labels and inputs cleared.
void eCodigoEnter(TFormPrincipal& tela);
/// Only digits, Backspace, Enter and Esc get through; Esc selects the whole code; Enter sets
/// the default entry ICMS to 0, eData to today and moves the focus to eData (the load).
void eCodigoKeyPress(TFormPrincipal& tela, char32_t& key);
/// Blanks the footer and the promotional block when the code is above 0.
void eCodigoExit(TFormPrincipal& tela);
/// The load. A code that is not a number above 0 (letters, pasted text, beyond the integer
/// range) loads nothing and sends the focus back to eCodigo; without a store it shows
/// "Escolha uma loja"; a code that does not exist beeps and shows "Código não encontrado".
/// Database errors go on to the application's handler.
void eDataEnter(TFormPrincipal& tela);
/// btCalcular is visible exactly when "Exibir calculado" is unchecked; the save buttons are
/// enabled exactly when it is checked; the focus goes to eCodigo.
void chCalculadoClick(TFormPrincipal& tela);
/// Derives vlrFora1 (−4,5 %), vlrFora3 (+2,5 %) and vlrFora4 (+5 %) from vlrFora2.
void vlrFora2Exit(TFormPrincipal& tela);

// The steps of the load, in the order it runs them.

/// Label57 shows the newest calculation-log entry of the typed code ("Último Cálculo: USER em
/// dd/mm/yyyy hh:nn:ss"; both parts empty without one); EntradasAlteradas becomes false.
void UltimoCalculo(TFormPrincipal& tela);
/// The main store's six prices and profit of the typed code for comparison, read on LAMBRE's
/// database ("Produtos não calculado na Lambre" and zeros without a calculation there).
/// BancoAtual becomes the connected database first; for another store the connection comes
/// back to it, also when a step fails.
void PrecosLambre(TFormPrincipal& tela);
/// The product query and the filling of the sheet and the product context; false when the
/// typed code is not above 0 or has no product row joined to an existing normal product.
bool ConsultarProduto(TFormPrincipal& tela);
/// Puts the inputs of the last calculation of the product in lblCodigo back on the sheet;
/// without one the entry ICMS takes the default and the entry date today (ProdutoNovo).
void RestaurarCalculo(TFormPrincipal& tela);

/// The normal product's code shown in lblCodigo; throws platform::Error ("EConvertError")
/// when the caption, trimmed, is not a whole number.
int codigoReferencia(const TFormPrincipal& tela);

} // namespace calc
