#include "batch/importacao_planilha.h"

#include "batch/estado_lote.h"
#include "batch/form_config.h"
#include "batch/form_lote.h"
#include "batch/linha_planilha.h"
#include "platform/error.h"
#include "platform/os/stop_signals.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid.h"
#include "platform/ui/script_error.h"
#include "platform/ui/spin_edit.h"
#include "platform/workbook/workbook.h"

#include <algorithm>

namespace calc {
namespace {

/// The status label of the list window for the life of the line loop; empty again afterwards.
class AvisoImportacao {
public:
    explicit AvisoImportacao(TFrmLote& lista) : rotulo_(lista.control("lblStatus")) {}
    ~AvisoImportacao() { rotulo_.setCaption(""); }
    AvisoImportacao(const AvisoImportacao&) = delete;
    AvisoImportacao& operator=(const AvisoImportacao&) = delete;

    /// On the first and then every kLinhasPorAviso-th line processed, shows the line and lets
    /// pending window messages run: repainting the list's grid after every line would cost
    /// more than reading the line.
    void linha(int linha) {
        if (contadas_++ % kLinhasPorAviso != 0)
            return;
        rotulo_.setCaption("Importando linha " + std::to_string(linha));
        ui::Application::instance().processEvents();
    }

private:
    ui::Control& rotulo_;
    int contadas_ = 0;
};

/// True once the import is asked to stop: the clerk closed the list window (the events let
/// run between lines), or SIGTERM or SIGINT came.
bool pedidoDeParada(const TFrmLote& lista) {
    return os::stopSignal() != 0 || lista.modalResult() != ui::ModalResult::None;
}

/// The line loop: from the line after the header up to and including the first line whose
/// code cell is empty, or up to a stop.
void lerLinhas(TFrmLote& lista, workbook::Sheet& aba, bool algumPrecoAnterior) {
    LinhasPlanilha linhas(lista, aba, algumPrecoAnterior);
    AvisoImportacao aviso(lista);
    int linha = lista.Configuracao.Cabecalho;
    bool ultima = false;
    try {
        do {
            ++linha;
            aviso.linha(linha);
            if (pedidoDeParada(lista))
                break;
            ultima = linhas.processar(linha);
        } while (!ultima);
    } catch (const ui::ScriptError&) {
        throw; // a script's own failure is no error of the import
    } catch (const std::exception& erro) {
        throw platform::Error("Exception", std::string("Erro: ") + erro.what());
    }
    if (!ultima)
        throw platform::Error("EAbort", "Importação interrompida antes da linha " +
                                            std::to_string(linha) +
                                            ": a lista tem só as linhas lidas até ali.");
}

} // namespace

void Button1Click(TFrmLote& lista) {
    ConfiguracaoColunas& config = lista.Configuracao;
    if (!ConfigurarColunas(config))
        return;

    const ui::Answer resposta = ui::messageBox({.text = "Gostaria de salvar os preços anteriores?",
                                                .caption = "Confirmação",
                                                .type = ui::MessageType::Information,
                                                .buttons = ui::MessageButtons::YesNo,
                                                .defaultAnswer = ui::Answer::No});
    lista.get<ui::CheckBox>("eSalvarPrecos").setChecked(resposta == ui::Answer::Yes);

    const auto& tabelas = config.Tabelas;
    const bool algumPrecoAnterior = std::any_of(
        tabelas.begin(), tabelas.end(), [](const TTabela& t) { return t.RegraPrecoCalculo == 2; });
    estadoLote().ListaComPrecos =
        algumPrecoAnterior ||
        std::any_of(tabelas.begin(), tabelas.end(), [](const TTabela& t) { return t.TemPrecos; });
    lista.control("eNaoCalcular").setEnabled(estadoLote().ListaComPrecos);
    lista.get<ui::Grid>("DBGrid1").setColumnVisible("Perc",
                                                    lista.get<ui::SpinEdit>("eValor").value() != 0);

    ui::FileRequest pedido = lista.OpenDialog1();
    pedido.fileName = estadoLote().UltimaPlanilha;
    const auto arquivo = ui::openFileDialog(pedido);
    if (!arquivo)
        return;
    estadoLote().UltimaPlanilha = *arquivo;

    // Declared in this order, the sheet goes before its workbook on every way out.
    const std::unique_ptr<workbook::Workbook> pasta = workbook::openWorkbook(*arquivo);
    const std::unique_ptr<workbook::Sheet> aba = pasta->sheet(config.Aba);
    lista.csDados.emptyDataSet();
    lerLinhas(lista, *aba, algumPrecoAnterior);
    lista.control("btCalcular").setEnabled(!lista.csDados.isEmpty());
}

} // namespace calc
