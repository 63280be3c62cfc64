#pragma once

#include "batch/form_lote.h"

#include <cstdint>
#include <string>

namespace calc::test {

/// A row of the list window's fields for `empresa` with a code and a new 30-day price, the
/// other fields empty.
dataset::Row linhaDaLista(const TFrmLote& lista, std::int32_t codigo, double novoPreco2,
                          const std::string& empresa = "LAMBRE");

/// The row's Calculado ("SIM", "NÃO"); "" when the run never marked it.
std::string calculado(const TFrmLote& lista, const dataset::Row& row);

} // namespace calc::test
