/*
 * Holds the batch state, built on the first call.
 */
#include "batch/estado_lote.h"

namespace calc {

EstadoLote& estadoLote() {
    static EstadoLote estado;
    return estado;
}

} // namespace calc
