#pragma once

#include <string_view>

namespace calc {

class TFormPrincipal;

/// Jumps to a copy: the caption of the code label (Label106, Label118, Label121) goes into
/// eCodigo, which takes the focus and so starts the entry of that product.
void saltarParaCopia(TFormPrincipal& tela, std::string_view rotulo);

/// Jumps back to the normal product (lblCodigoClick, lblProdutoClick): the digits of
/// lblCodigo go into eCodigo, which takes the focus with its whole text selected.
void lblCodigoClick(TFormPrincipal& tela);

/// Enter in a quantity field of the promotional block moves the focus on (eQde501 → eQde502 →
/// eQde503 → the first enabled of eQde60, eQde701, eQde80, else eData; eQde701 … eQde704 →
/// eQde80 when enabled, else eData; eQde80 → eData) and is used up; other keys pass.
void quantidadeKeyPress(TFormPrincipal& tela, std::string_view campo, char32_t& key);

/// Leaving the last quantity field of a table (eQde503, eQde704, eQde80) writes the table's
/// four quantities for the code its label shows (eQde503 twice for table 50 000, eQde80 four
/// times); a caption that is not a whole number throws platform::Error ("EConvertError").
void quantidadeExit(TFormPrincipal& tela, std::string_view campo);

} // namespace calc
