#pragma once

#include <string>

namespace calc {

/// The commission percentage saved with a product, by its code, name and class: tyres and
/// bicycles, everything else, and inner tubes ("CAMARA" in the name) each have a rate per
/// price table. 0 for a code below 0 or above 9 999 998, which no table covers.
double TaxaComissao(int codigo, const std::string& nome, const std::string& classe);

} // namespace calc
