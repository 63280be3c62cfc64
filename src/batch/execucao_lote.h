#pragma once

#include "platform/db/commit_journal.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace dataset {
class ClientDataSet;
}

namespace calc {

class TFormPrincipal;

/// The options of a batch run, read from the list window once it has closed.
struct OpcoesLote {
    /// The list carries prices: rows are priced (calculated or written directly).
    bool ListaComPrecos = false;
    /// "Não calcular": prices are written directly and quantities too.
    bool SemCalculo = false;
    /// "Guardar Preço Anterior": the prices of a normal product are kept before they change.
    bool GuardarAnterior = false;
    /// "Permitir Lucro Negavito": a calculated row is saved whatever its profit.
    bool LucroNegativo = false;
};

/// Called as each row starts, with its position from 1 and the number of rows.
using AoIniciarLinha = std::function<void(int posicao, int total)>;

/// How the row loop ended: the position (from 1) of the row whose error ended it and that
/// error; 0 and null when it reached its end or was stopped.
struct FimDasLinhas {
    int linhaDoErro = 0;
    std::exception_ptr erro{};
    /// What the row of the error had committed before it, and what it had sent to be
    /// committed when the connection went, so that it may or may not be written.
    std::vector<db::Write> gravadasAntesDoErro{};
    std::vector<db::Write> naoConfirmadas{};
    /// A stop request (SIGTERM, SIGINT: os::stopSignal) ended the loop before a row.
    bool interrompido = false;
};

/// Works through every row of `lista` in order, as the options say, driving the main screen
/// for calculated rows, and marks each row's Calculado "SIM" exactly when something of it was
/// written (flags, prices or the calculation): a row of a store other than `loja`, a product
/// the load did not find, a save stopped by a refusal or a direct write that reached no
/// product is "NÃO". Rows of the options' kind also get Lucro and CustoSaida from the screen.
/// An error at a row (not a script's unanswered dialog, which goes on) ends the loop; that row
/// is "SIM" when what it had committed before the error makes it written (the prices of its
/// product; in settings only, its flags), "NÃO" otherwise, and what it had committed is
/// returned; the rows before it keeping their results and the rows after it losing
/// any mark an earlier run left. A stop request of the process ends the loop between rows:
/// the row on hand is finished, the rest are left as they were.
FimDasLinhas executarLinhas(TFormPrincipal& tela, dataset::ClientDataSet& lista,
                            const std::string& loja, const OpcoesLote& opcoes,
                            const AoIniciarLinha& aoIniciar);

} // namespace calc
