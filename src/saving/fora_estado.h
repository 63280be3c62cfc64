#pragma once

namespace calc {

class TFormPrincipal;

/// The out-of-state pass that ends a FERUNDAG save: loads the product's 50 000 copy (code 0,
/// which loads nothing, when there is none) with the focus moves of the clerk, clears the
/// remembered exit ICMS, sets eICMS_Saida to 0 and gives the copy's four term prices its
/// out-of-state prices. When the saved product had no out-of-state prices (vlrFora1 0) the
/// loaded copy gets instead each of the product's four term prices less (eICMS_Saida − 3) %
/// of it, as they stood before the copy was loaded. Ends with the focus on VlCalculado2.
void passarForaEstado(TFormPrincipal& tela);

/// Shows in the promotional block the copies' out-of-state prices (chFora checked) or their
/// normal prices, read again from the database; the check boxes and quantities stay. A
/// lblCodigo without a number reads no row and changes nothing.
void chForaClick(TFormPrincipal& tela);

} // namespace calc
