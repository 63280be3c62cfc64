#pragma once

#include "pricing/contexto_produto.h"

#include <string_view>

namespace calc {

class Planilha;

/// The factor of counter price I on a 30-day price: 0 below 0, 2,0 from 0, 1,5 from 1,
/// 1,3 from 5, 1,2 from 10, 1,13 from 18, 1,1 from 25, 1,05 from 35, 1,03 from 55, 1,02 from
/// 70, 1,01 from 80 and 1,0 from 90 on (each band includes its lower bound).
double FatorBalcao(double preco);

/// The stores whose counter price I is the 30-day price times FatorBalcao: PARVILOT, KTV-1
/// and KT-OSVEL (not KTW-1); compared exactly.
bool LojaComFatorBalcao(std::string_view loja);

/// Derives the cash, 30/60, 30/60/90 and counter prices from the 30-day price VlCalculado2
/// by the price table of the code, the numeric promotion 132, the caption and the store.
/// In table 70 a 30-day price off the rule asks "Valor fora da regra, deseja continuar?"
/// (never while `gravandoLote`); No puts the rule's cash and 30-day prices in. Table 70 ends
/// with the focus on VlCalculado1, its text selected.
void CalcularNiveis(Planilha& planilha, const ContextoProduto& produto, bool gravandoLote);

} // namespace calc
