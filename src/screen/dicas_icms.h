#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calc {

struct ContextoProduto;

/// The ICMS origin hints for a product at a store, in the order they are shown: the heading
/// "ORIGEM DO PRODUTO", two carriage returns and the hint's lines joined by carriage returns.
/// Only LAMBRE, FERUNDAG and CIRVA have hints; any other store (or none) gives none. Reads
/// FiloProduto ("M" is the motorcycle line), the category flags and the product caption.
std::vector<std::string> dicasIcms(std::string_view loja, const ContextoProduto& produto);

/// Shows every hint of dicasIcms in an information box with an OK button, one after another.
void mostrarDicasIcms(std::string_view loja, const ContextoProduto& produto);

} // namespace calc
