#pragma once

#include "saving/tabelas_preco.h"

namespace calc {

struct ContextoProduto;
class Planilha;

/// The expense percentage stored with a product of `tabela`: the table's rate, 10 for a used
/// bicycle, the category rate for a tyre, inner tube, grease or oil, bicycle or assembly kit
/// (also when it is a used bicycle). Locks eDespesas first.
double DespesaPorTabela(TabelaPreco tabela, const ContextoProduto& produto, Planilha& planilha);

/// The outgoing cost of a copy of `tabela` sold at the 30-day price `preco`: the factory value
/// plus the exit taxes of the sheet recomputed on that price (scaled by the CAT factor when
/// eCAT is below 100) and the table's expenses. Throws platform::Error ("EZeroDivide") when
/// eCAT is below 100, ePedido differs from eNF and the price is 0.
double CustoPromocional(TabelaPreco tabela, double preco, const ContextoProduto& produto,
                        Planilha& planilha);

} // namespace calc
