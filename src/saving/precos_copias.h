#pragma once

#include "saving/tabelas_preco.h"

#include <array>

namespace calc {

/// P1 to P6 of the copy of `tabela` derived from the cash price `v1`, with B := v1 − v1 × 0,07:
/// 50 000 and 80 000: B less 3 %, then 1 % up per term, counter I the last term and counter II
/// 10 % above it; 60 000: B × 0,99 six times; 70 000: B, 1 %, 2 %, 3 %, 3 % and 13 % above it;
/// 90 000: the screen prices `tela` unchanged. Normal also gives `tela`.
std::array<double, 6> precosDaCopia(TabelaPreco tabela, double v1,
                                    const std::array<double, 6>& tela);

} // namespace calc
