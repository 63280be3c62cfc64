#pragma once

#include "platform/dataset/field.h"

#include <vector>

namespace dataset {
class ClientDataSet;
}

namespace calc {

/// The fields of a list row, in the order of the list files: Codigo, CodRef, Produto (60),
/// Valor, Perc, NovoPreco1 … NovoPreco6, Lucro, Empresa (60), CustoSaida, CustoFilial,
/// ValorFabrica, Preco1 … Preco6, Custo50 … Custo90, Calculado (3), Flag1 … Flag5 (3), ABC (1),
/// Tabela (1), Quantidade (6), RegraPrecoCalculo.
const std::vector<dataset::FieldDef>& camposLinhaLote();

/// Gives every number field of a list dataset the display "0.00" (Brazilian "55,00") its grid
/// shows; whole-number fields show plainly.
void formatarLinhasLote(dataset::ClientDataSet& lista);

} // namespace calc
