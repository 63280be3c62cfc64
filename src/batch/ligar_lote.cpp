#include "batch/ligar_lote.h"

#include "batch/estado_lote.h"
#include "batch/form_lote.h"
#include "batch/form_simulacao.h"
#include "batch/linha_lote.h"
#include "batch/lista_arquivos.h"
#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid.h"
#include "platform/ui/spin_edit.h"
#include "screen/form_principal.h"

namespace calc {
namespace {

/// Clears the screen's batch flags however the command ends.
class FimDoLote {
public:
    explicit FimDoLote(TFormPrincipal& tela) : tela_(tela) {}
    ~FimDoLote() {
        tela_.EmLote = false;
        tela_.GravandoLote = false;
        tela_.PrecosGravados = false;
    }
    FimDoLote(const FimDoLote&) = delete;
    FimDoLote& operator=(const FimDoLote&) = delete;

private:
    TFormPrincipal& tela_;
};

/// The main screen takes no input of the clerk while the rows are worked through: a click
/// let through by a repaint would act in the middle of a row.
class TelaOcupada {
public:
    explicit TelaOcupada(TFormPrincipal& tela) : tela_(tela) { tela_.setBusy(true); }
    ~TelaOcupada() { tela_.setBusy(false); }
    TelaOcupada(const TelaOcupada&) = delete;
    TelaOcupada& operator=(const TelaOcupada&) = delete;

private:
    TFormPrincipal& tela_;
};

bool marcada(const TFrmLote& lista, const char* caixa) {
    return lista.get<ui::CheckBox>(caixa).checked();
}

OpcoesLote opcoesDaLista(const TFrmLote& lista) {
    return {.ListaComPrecos = estadoLote().ListaComPrecos,
            .SemCalculo = marcada(lista, "eNaoCalcular"),
            .GuardarAnterior = marcada(lista, "eSalvarPrecos"),
            .LucroNegativo = marcada(lista, "eLucroNegativo"),
            .VariacaoMaxima = estadoLote().VariacaoMaxima};
}

constexpr const char* kOpcoes[] = {"eNaoCalcular", "eLucroNegativo", "eSalvarPrecos"};

/// The list window for the store of eLojas, shown modally. After a preview, `anterior` (the
/// window previewed) gives it its rows and options (checked and "Não calcular" enabled as
/// there), and "Executar" is enabled.
std::unique_ptr<TFrmLote> mostrarLista(TFormPrincipal& tela, const TFrmLote* anterior) {
    auto lista = std::make_unique<TFrmLote>(tela.AIBKVL);
    lista->LojaLote = lojaDoLote(tela.control("eLojas").text());
    lista->LojaAtual = tela.LojaAtual;
    lista->control("btCalcular").setEnabled(anterior != nullptr);
    if (anterior != nullptr) {
        lista->csDados.replaceRows(anterior->csDados.rows());
        // An import enabled "Não calcular" for a list with prices: the clerk may still choose
        // the mode of the run after seeing its preview.
        lista->control("eNaoCalcular").setEnabled(anterior->control("eNaoCalcular").enabled());
        for (const char* caixa : kOpcoes)
            if (marcada(*anterior, caixa))
                lista->get<ui::CheckBox>(caixa).setChecked(true);
    } else {
        estadoLote().ListaComPrecos = false;
    }
    estadoLote().SimulacaoPedida = false;
    lista->showModal();
    return lista;
}

bool confirmado(std::size_t linhas, bool semCalculo) {
    const std::string n = std::to_string(linhas);
    const std::string texto = semCalculo
                                  ? "Deseja apena atualizar os preços de todos os " + n + " itens?"
                                  : "Deseja calcular todos os " + n + " itens?";
    return ui::messageBox({.text = texto,
                           .caption = "Confirmação",
                           .type = ui::MessageType::Information,
                           .buttons = ui::MessageButtons::YesNo,
                           .defaultAnswer = ui::Answer::No}) == ui::Answer::Yes;
}

/// Writes the run's rows to CalcTemp.xml; false when that failed, which is reported as any
/// error the clerk's events raise, so that the run still ends as at its end.
bool gravarCalcTemp(const dataset::ClientDataSet& trabalho) {
    bool gravada = false;
    ui::Application::instance().dispatch([&] {
        criarPastaListas();
        gravarLista(caminhoCalcTemp(), trabalho);
        gravada = true;
    });
    return gravada;
}

/// The list window that shows the run's outcome, read back from CalcTemp.xml (the run's own
/// rows when that could not be written): it starts nothing, whatever is done in it, and
/// writes CalcTemp.xml again when it closes.
void mostrarResultado(TFormPrincipal& tela, const dataset::ClientDataSet& trabalho, bool gravada) {
    TFrmLote resultado(tela.AIBKVL);
    resultado.LojaAtual = tela.LojaAtual;
    const bool comAumento = resultado.get<ui::SpinEdit>("eValor").value() != 0;
    resultado.get<ui::Grid>("DBGrid1").setColumnVisible("Perc", comAumento);
    if (gravada)
        lerListaTrabalhada(caminhoCalcTemp(), resultado.csDados);
    else
        resultado.csDados.replaceRows(trabalho.rows());
    resultado.control("btCalcular").setEnabled(false);
    resultado.control("btSimular").setEnabled(false);
    resultado.showModal();
}

/// "Update Produtos 1000005, Delete Tabela": each statement's first word, table and code.
std::string descreverEscritas(const std::vector<db::Write>& escritas) {
    std::string texto;
    for (const db::Write& escrita : escritas) {
        const std::string verbo = escrita.statement.substr(0, escrita.statement.find(' '));
        texto += (texto.empty() ? "" : ", ") + verbo + " " + escrita.table +
                 (escrita.code ? " " + std::to_string(*escrita.code) : "");
    }
    return texto;
}

/// What the row of the error had written when the error came: what the mark of the row alone
/// cannot tell.
std::string gravadoAntesDoErro(const FimDasLinhas& fim) {
    std::string texto =
        fim.gravadasAntesDoErro.empty()
            ? "Nada do registro " + std::to_string(fim.linhaDoErro) + " foi gravado antes do erro."
            : "Gravado do registro " + std::to_string(fim.linhaDoErro) +
                  " antes do erro: " + descreverEscritas(fim.gravadasAntesDoErro);
    if (!fim.naoConfirmadas.empty())
        texto += "\rEnviado sem confirmação do servidor (pode ter sido gravado): " +
                 descreverEscritas(fim.naoConfirmadas);
    return texto;
}

void registrarErro(ResultadoLote& resultado, const FimDasLinhas& fim) {
    resultado.linhaDoErro = fim.linhaDoErro;
    resultado.gravadasAntesDoErro = fim.gravadasAntesDoErro;
    resultado.naoConfirmadas = fim.naoConfirmadas;
    try {
        std::rethrow_exception(fim.erro);
    } catch (const std::exception& erro) {
        resultado.classeDoErro = platform::errorClassName(erro);
        resultado.mensagemDoErro = erro.what();
    }
    // Reported as any error the clerk's events raise; the run then ends as at its last row,
    // so that the clerk sees which rows were written.
    ui::Application::instance().dispatch([&fim] { std::rethrow_exception(fim.erro); });
    ui::showMessage(gravadoAntesDoErro(fim));
}

} // namespace

std::string lojaDoLote(std::string_view loja) {
    if (loja == "MARUÇEDA")
        return "MARUCEDA";
    if (loja == "FERUNDAG")
        return "FERUNDA";
    return std::string(loja);
}

namespace {

/// The preview of "Simular": the rows of `lista` rehearsed on the main screen as the run would
/// work them, shown in the preview window. A first row of another store is refused as by the
/// run.
void simular(TFormPrincipal& tela, const TFrmLote& lista, const AoIniciarLinha& aoIniciar,
             ResultadoLote& resultado) {
    const std::vector<dataset::Row>& linhas = lista.csDados.rows();
    dataset::ClientDataSet primeira(camposLinhaLote());
    primeira.replaceRows({linhas.front()});
    primeira.first();
    if (primeira.asString("Empresa") != lista.LojaLote) {
        ui::showMessage("Cálculo não realizado.");
        return;
    }
    auto& rodape = tela.get<ui::CheckBox>("eRodape");
    rodape.setChecked(false);
    tela.GravandoLote = true;
    Simulacao simulacao = [&] {
        const TelaOcupada ocupada(tela);
        return simularLinhas(tela, linhas, lista.LojaLote, opcoesDaLista(lista), aoIniciar);
    }();
    tela.control("Label8").setCaption("");
    tela.control("btGravar").setEnabled(false);
    tela.PrecosGravados = false;
    tela.GravandoLote = false;
    rodape.setChecked(true);
    TFrmSimulacao janela(simulacao);
    janela.showModal();
    resultado.simulacao = std::move(simulacao);
}

} // namespace

ResultadoLote CalcularLote(TFormPrincipal& tela, const AoIniciarLinha& aoIniciar) {
    ResultadoLote resultado;
    tela.EmLote = true;
    tela.PrecosGravados = false;
    const FimDoLote fim(tela);
    dataset::ClientDataSet trabalho(camposLinhaLote());
    std::unique_ptr<TFrmLote> lista = mostrarLista(tela, nullptr);
    while (estadoLote().SimulacaoPedida && !lista->csDados.isEmpty()) {
        simular(tela, *lista, aoIniciar, resultado);
        lista = mostrarLista(tela, lista.get());
    }
    trabalho.replaceRows(lista->csDados.rows());
    const OpcoesLote opcoes = opcoesDaLista(*lista);

    ui::Control& codigo = tela.control("eCodigo");
    if (trabalho.isEmpty() || !estadoLote().ExecutarPedido ||
        !confirmado(trabalho.rows().size(), opcoes.SemCalculo)) {
        codigo.setFocus();
        return resultado;
    }
    trabalho.first();
    if (trabalho.asString("Empresa") != lista->LojaLote) {
        ui::showMessage("Cálculo não realizado.");
        codigo.setFocus();
        return resultado;
    }
    auto& rodape = tela.get<ui::CheckBox>("eRodape");
    rodape.setChecked(false);
    tela.GravandoLote = true;

    resultado.executado = true;
    const FimDasLinhas linhas = [&] {
        const TelaOcupada ocupada(tela);
        return executarLinhas(tela, trabalho, lista->LojaLote, opcoes, aoIniciar,
                              &resultado.desfechos, estadoLote().PrecosPorLinha);
    }();
    resultado.linhas = trabalho.rows();
    resultado.interrompido = linhas.interrompido;
    tela.control("Label8").setCaption("");
    tela.EmLote = false;
    if (linhas.erro)
        registrarErro(resultado, linhas);
    const bool gravada = gravarCalcTemp(trabalho);
    mostrarResultado(tela, trabalho, gravada);
    tela.control("btGravar").setEnabled(false);
    tela.PrecosGravados = false;
    tela.GravandoLote = false;
    rodape.setChecked(true);
    codigo.setFocus();
    return resultado;
}

void Button5Click(TFormPrincipal& tela) {
    CalcularLote(tela);
}

void ligarLote(TFormPrincipal& tela) {
    tela.control("Button5").onClick = [&tela] { Button5Click(tela); };
}

} // namespace calc
