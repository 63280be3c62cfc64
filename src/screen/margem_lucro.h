#pragma once

namespace calc {

/// The profit margin in percent of `preco`: 0 when the price is 0; otherwise
/// 100 − custo × 100 / preco in extended precision, rounded to 2 decimals with ties to even
/// (12,125 gives 12,12; −0,125 gives −0,12).
double MargemLucro(double preco, double custo);

} // namespace calc
