#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ui {
class Control;
}

namespace calc {

class TFormPrincipal;

/// The Flags dialog: shows the product's flags, and on "Ok" writes all five and the ABC class
/// of the normal product in lblCodigo (update or insert) and remembers them. Cancel writes
/// nothing.
void btFlagsClick(TFormPrincipal& tela);

/// Leaving ePromoComissao with a value other than the one last loaded or written asks
/// "Confirma a altaração da promoção de comissão?"; Yes writes flag 1 and remembers it, No
/// writes nothing (the next exit asks again).
void ePromoComissaoExit(TFormPrincipal& tela);
/// The same for ePromoNumerica and flag 2 ("Confirma a altaração da promoção numérica?"); the
/// value is remembered before the write, and ePromoComissao's value after it.
void ePromoNumericaExit(TFormPrincipal& tela);
/// Enter moves the focus to the next control, Backspace to the previous one; both used up.
void ePromoComissaoKeyPress(const ui::Control& campo, char32_t& key);

/// Writes Site ("S" when eECommerce is checked, else "N") on every row of the normal product
/// in lblCodigo, its copies included. The screen calls it only for the clerk's own change.
void GravarSite(TFormPrincipal& tela);

/// The clerk picks "SIM" or "NAO" in eAutomatico: writes Calc_Auto on every row of the
/// product, then "NAO" (anything but "SIM") unlists every listed copy and locks the
/// promotional block, "SIM" releases it without listing anything. Ends on eDataEntrada.
void eAutomaticoClick(TFormPrincipal& tela);

/// The flags of one list row for the batch run: writes only the flags given (non-empty texts)
/// and the ABC class unless it is empty or "-" (both keep the stored class), keeping the other
/// columns. Nothing is written for a code outside 1 000 000 to 9 999 999 or when nothing is
/// given; true when the row was written. One statement on Tra_Geral, committed at once.
bool GravarFlagsLote(TFormPrincipal& tela, int codigo, const std::array<std::string, 5>& flags,
                     std::string_view abc);

/// Whether GravarFlagsLote writes the ABC class `abc`: false for an empty class and for "-".
bool ClasseAbcGravada(std::string_view abc);

} // namespace calc
