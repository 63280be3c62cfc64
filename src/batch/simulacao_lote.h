#pragma once

#include "batch/desfecho_linha.h"
#include "batch/execucao_lote.h"
#include "platform/dataset/field.h"

#include <optional>
#include <string>
#include <vector>

namespace calc {

/// The limit of change of the 30-day price, in %, beyond which a preview flags a row when the
/// run has no guard of its own.
inline constexpr double kVariacaoDeAlerta = 50;

/// One row of a preview, as the run would leave it.
struct LinhaSimulada {
    /// The list row as the run leaves it (Calculado, Lucro, CustoSaida), in camposLinhaLote.
    dataset::Row linha;
    /// The product before and after the row, and why it would not be written.
    DesfechoLinha desfecho;
    /// The change of the 30-day price in %: to the price written, or for a row not written to
    /// the one it asks for; nothing without a price before or a price asked for.
    std::optional<double> variacao;
    /// What else the row writes besides prices: "flags", "ABC", "sai da tabela", "quantidade",
    /// "entra na tabela", "preço anterior".
    std::vector<std::string> outras;
    /// Why the preview flags the row ("variação acima de 50 %", "lucro não acima de 0"); empty
    /// when it does not.
    std::string alerta;
};

/// A batch run rehearsed.
struct Simulacao {
    /// "cálculo", "preços diretos" or "só ajustes".
    std::string modo;
    std::vector<LinhaSimulada> linhas;
    /// The position from 1 of the row whose error would end the run, and its message; 0 when
    /// none would.
    int linhaDoErro = 0;
    std::string erro;
    /// A stop request ended the preview between two rows.
    bool interrompida = false;
    /// Every transaction of the rehearsal was there to roll back at its end: later rows saw
    /// what earlier ones wrote, so the preview is the run's outcome row by row.
    bool exata = true;
};

/// The mode a run of these options works in, as Simulacao::modo names it.
std::string modoDoLote(const OpcoesLote& opcoes);

/// Works through `linhas` exactly as executarLinhas would on the main screen, inside one
/// rehearsal of the screen's database (db::Database::beginRehearsal) that is rolled back at
/// the end however it ends: every statement of the run runs, later rows read what earlier
/// ones wrote, and nothing stays written or locked. A preview killed on its way leaves the
/// store as it was (the engine rolls back a transaction whose attachment is gone). The guard
/// of `opcoes` refuses rows as in the run; without one, rows moving further than
/// kVariacaoDeAlerta are flagged, and so are calculated rows whose profit is not above 0.
Simulacao simularLinhas(TFormPrincipal& tela, const std::vector<dataset::Row>& linhas,
                        const std::string& loja, const OpcoesLote& opcoes,
                        const AoIniciarLinha& aoIniciar = {});

} // namespace calc
