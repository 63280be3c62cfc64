#pragma once

#include "platform/dataset/field.h"

#include <string_view>
#include <vector>

// What a list row's values may be before they reach a store database, shared by the list files,
// the spreadsheet import and the list window so all refuse the same values.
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

/// True for Flag1 … Flag5, the only fields of a list row so named.
bool ehCampoFlag(const dataset::FieldDef& campo);

/// Why a value may not stand in field number `campo` of `campos` (a list row's fields) on its
/// way to a store: a flag flagCabeNaLista refuses or one wider than its field (cut, it would be
/// another number), an amount valorCabeNaLista refuses; null for every other value. The list
/// files check what they read with it, the list window what is put into its rows.
dataset::ValueCheck valoresDaLista(std::vector<dataset::FieldDef> campos);

} // namespace calc
