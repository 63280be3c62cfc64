#pragma once

#include "batch/execucao_lote.h"
#include "platform/dataset/row_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace calc {

class TFormPrincipal;

/// The store code of a list for the store shown in eLojas: MARUÇEDA becomes MARUCEDA and
/// FERUNDAG becomes FERUNDA; any other text stays as it is.
std::string lojaDoLote(std::string_view loja);

/// What a batch command came to, for callers that run it without a clerk.
struct ResultadoLote {
    /// The rows were worked through; false when the list window was closed with "Fechar" or
    /// empty, the confirmation answered No, or the first row was of another store.
    bool executado = false;
    /// The rows as the run left them (Calculado "SIM" or "NÃO", empty after the row whose
    /// error ended the run; Lucro, CustoSaida), in the fields of camposLinhaLote; empty when
    /// nothing ran.
    dataset::RowTable linhas;
    /// The position from 1 of the row whose error ended the run, with the error's class and
    /// message; 0 when the run reached its end.
    int linhaDoErro = 0;
    std::string classeDoErro;
    std::string mensagemDoErro;
    /// The writes the row of the error had committed before it, and those whose commit was
    /// on its way when the connection went (they may be written).
    std::vector<db::Write> gravadasAntesDoErro;
    std::vector<db::Write> naoConfirmadas;
    /// A stop request of the process (SIGTERM, SIGINT) ended the run between two rows; the
    /// rows not reached have no Calculado.
    bool interrompido = false;
};

/// "Automático": the whole batch command. The list window opens modally for the store of
/// eLojas; after "Executar" on a list with rows, the confirmation and the store of the first
/// row, eRodape is unchecked and every row is handled on the main screen (executarLinhas);
/// then CalcTemp.xml gets the rows with their results and the result window shows them
/// modally (a CalcTemp.xml that cannot be written is reported, and the window shows them all
/// the same). An error at a row is reported by the application's handler, then a box says what
/// of that row had been committed (and sent unconfirmed), and the run ends there as at its end, and
/// so does a stop request of the process between two rows. However it ends, EmLote, GravandoLote
/// and PrecosGravados are cleared and the focus goes to eCodigo; after a run btGravar is disabled
/// and eRodape checked. Every answer comes through ui::Dialogs; `aoIniciar` hears each row start.
ResultadoLote CalcularLote(TFormPrincipal& tela, const AoIniciarLinha& aoIniciar = {});

/// The button's click: CalcularLote.
void Button5Click(TFormPrincipal& tela);

/// Binds Button5 of the main screen to Button5Click.
void ligarLote(TFormPrincipal& tela);

} // namespace calc
