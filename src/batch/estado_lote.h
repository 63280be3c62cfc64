#pragma once

#include <string>

namespace calc {

/// The values of the batch subsystem that outlive the list windows, so that the batch command
/// reads them after its window has closed. They last as long as the library stays loaded.
struct EstadoLote {
    /// True after "Executar", false after "Fechar"; a close box leaves the last button's value.
    bool ExecutarPedido = false;
    /// True after "Simular": the batch command previews the run and opens the list again.
    /// Cleared by the other two buttons and by the batch command before it shows a list.
    bool SimulacaoPedida = false;
    /// The list carries prices to apply: set by a key in the code field and by the import.
    bool ListaComPrecos = false;
    /// The outlier guard of the runs, in % (OpcoesLote::VariacaoMaxima): set by a program that
    /// runs the batch for a clerk (calc-lote --max-change); 0, off, in the window.
    double VariacaoMaxima = 0;
    /// The runs read each row's product before and after it (ResultadoLote::desfechos): set
    /// by a program that reports them (calc-lote --report); off in the window.
    bool PrecosPorLinha = false;
    /// The full name of the workbook imported last; empty at first.
    std::string UltimaPlanilha;
};

/// The one EstadoLote of the process.
EstadoLote& estadoLote();

} // namespace calc
