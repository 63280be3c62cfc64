#pragma once

#include <string_view>

// What a list row's values may be before they reach a store database, shared by the list files
// and the spreadsheet import so both refuse the same values.
namespace calc {

/// The largest magnitude of an amount of a list row (a price, a cost, a profit percentage): the
/// store's DOUBLE PRECISION columns hold every cent below it exactly (2^53 - 1 cents).
inline constexpr double kMaiorValorLista = 90'071'992'547'409.91;
/// The range of the flag columns of N_Promocao (SMALLINT).
inline constexpr int kMenorFlag = -32'768;
inline constexpr int kMaiorFlag = 32'767;

/// True for a flag a list row may hand to the flag columns: empty (the flag stays as it is) or a
/// whole number of digits with at most one sign in front, from kMenorFlag to kMaiorFlag. Blanks,
/// decimals and letters ("S", "não", " 5", "1,0") are refused.
bool flagCabeNaLista(std::string_view flag);

/// True for an amount the store's columns hold to the cent: finite, and no larger in magnitude
/// than kMaiorValorLista (1e300 is refused).
bool valorCabeNaLista(double valor);

} // namespace calc
