#pragma once

// What the benchmarks that drive the main screen share: typing a code as the clerk does and
// running the batch command on a list they fill.

#include "batch/ligar_lote.h"

#include <functional>

namespace calc {
class TFormPrincipal;
class TFrmLote;
} // namespace calc

namespace ui {
class ScriptedDialogs;
}

namespace dataset {
class ClientDataSet;
}

namespace calc::bench {

/// The load as the clerk types it: the focus into eCodigo, the code, Enter.
void digitarCodigo(TFormPrincipal& tela, int codigo);

/// The batch command: `preencher` fills the list window and sets its options, then
/// "Executar" is pressed, its confirmation answered Yes and the result window closed.
ResultadoLote executarLote(TFormPrincipal& tela, ui::ScriptedDialogs& dialogos,
                           const std::function<void(TFrmLote& lista)>& preencher);

/// Appends a typed row of the list's store for `codigo` (its own reference) with the new
/// 30-day price `novoPreco2`; `mais` sets other fields before the row is posted.
void acrescentarLinha(TFrmLote& lista, int codigo, double novoPreco2,
                      const std::function<void(dataset::ClientDataSet& linha)>& mais = {});

} // namespace calc::bench
