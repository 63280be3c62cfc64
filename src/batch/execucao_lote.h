#pragma once

#include "batch/desfecho_linha.h"
#include "platform/db/commit_journal.h"

#include <exception>
#include <functional>
#include <optional>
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
    /// "Guardar Preço Anterior": the prices of a normal product are kept before they change,
    /// once per run (before its first row that writes prices).
    bool GuardarAnterior = false;
    /// "Permitir Lucro Negavito": a calculated row is saved whatever its profit.
    bool LucroNegativo = false;
    /// The outlier guard, in %: a row whose new 30-day price moves further than this from
    /// the product's price is refused before anything of it is written; 0 turns it off.
    double VariacaoMaxima = 0;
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

/// The 30-day price the current row of `lista` asks for: NovoPreco2, else (but in direct mode
/// with rule 0) Preco2; nothing when that is not above 0 or the list carries no prices.
std::optional<double> novoPrecoTrintaDias(const dataset::ClientDataSet& lista,
                                          const OpcoesLote& opcoes);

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
/// the row on hand is finished, the rest lose any mark an earlier run left. With `desfechos`, it
/// gets one DesfechoLinha per row reached: why a "NÃO" row was not written and, with `lerPrecos`,
/// the product before and after the row (two reads more per row; the guard reads the one before
/// whenever it is on).
FimDasLinhas executarLinhas(TFormPrincipal& tela, dataset::ClientDataSet& lista,
                            const std::string& loja, const OpcoesLote& opcoes,
                            const AoIniciarLinha& aoIniciar,
                            std::vector<DesfechoLinha>* desfechos = nullptr,
                            bool lerPrecos = false);

} // namespace calc
