#pragma once

#include "batch/restaurar_anteriores.h"

#include <optional>
#include <string>
#include <vector>

namespace calc {
class TFrmLote;
}

namespace lote {

/// What undoing a run came to.
struct RestoreReport {
    /// One per normal product of the list's rows of the list's store, in the list's order.
    std::vector<calc::RestauracaoProduto> products;
    /// The error that ended it, at the product after the last of `products` that was done;
    /// empty when none did.
    std::string error;
};

/// --restore-previous on the list window `lista` filled with the list: for each normal
/// product of its rows of the store (LojaLote), reads what Preco_Anterior keeps for it and its
/// copies with today's prices and, unless `dryRun`, writes it back (restaurarGuardados), on
/// the window's connection to the store. A database error ends it there.
RestoreReport restorePrevious(calc::TFrmLote& lista, bool dryRun);

} // namespace lote
