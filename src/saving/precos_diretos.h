#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace calc {

class TFormPrincipal;

/// The statement of DefinirSeisPrecos, by :Codigo.
inline constexpr std::string_view kDefinirSeisPrecos =
    "Update Produtos Set Lambre1 = :Lambre1, Lambre2 = :Lambre2, Lambre3 = :Lambre3, "
    "Lambre4 = :Lambre4, Lambre5 = :Lambre5, Lambre6 = :Lambre6 Where Codigo = :Codigo";

/// The six prices, not yet rounded, that a 30-day price `x` gives a product `codigo` at the
/// store `loja`, by the ratios of the code's price table: normal x − 4,5 %, x, x + 2,5 %,
/// x + 5 %; tables 50 000 and 80 000 x × 0,97, x, x / 0,985, that / 0,985; table 60 000
/// x − 1 %, x, x + 1 %, that + 1 %; table 70 000 x − 1 %, x, x × 1,01, that × 1,01; table
/// 90 000 x − 3 %, x, x − 3 %, x − 3 %. Counter I is the fourth price and counter II 5 % above
/// it, except at PARVILOT, KTV-1 and KT-OSVEL: x × FatorBalcao(x) (1,0 for a negative x) and
/// 10 % above that. Nothing for a code outside 1 000 000 to 9 999 999.
std::optional<std::array<double, 6>> PrecosPor30Dias(int codigo, double x, std::string_view loja);

/// Writes `precos`, each rounded to cents with an exact half to the even cent, as Lambre1 …
/// Lambre6 of the product `codigo` on the connected store database, no other column: one
/// statement on Tra_Geral committed at once. True when a product has that code; database
/// errors go on.
bool DefinirSeisPrecos(TFormPrincipal& tela, int codigo, const std::array<double, 6>& precos);

/// Writes the six prices of PrecosPor30Dias for the store selected in eLojas as
/// DefinirSeisPrecos does. A code outside 1 000 000 to 9 999 999 writes nothing; true only
/// when a product's row was written.
bool DefinirPrecosPor30Dias(TFormPrincipal& tela, int codigo, double x);

} // namespace calc
