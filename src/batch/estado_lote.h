#pragma once

#include <string>

namespace calc {

/// The values of the batch subsystem that outlive the list windows, so that the batch command
/// reads them after its window has closed. They last as long as the library stays loaded.
struct EstadoLote {
    /// True after "Executar", false after "Fechar"; a close box leaves the last button's value.
    bool ExecutarPedido = false;
    /// The list carries prices to apply: set by a key in the code field and by the import.
    bool ListaComPrecos = false;
    /// The full name of the workbook imported last; empty at first.
    std::string UltimaPlanilha;
};

/// The one EstadoLote of the process.
EstadoLote& estadoLote();

} // namespace calc
