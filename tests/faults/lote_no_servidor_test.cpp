// A batch run whose server fails under it: killed in the middle of the run, or holding a
// product row for another attachment. The run ends at that row through the error handler,
// what was committed stays, and the same screen works again once the fault is gone.

#include "batch/estado_lote.h"
#include "batch/form_lote.h"
#include "batch/ligar_lote.h"
#include "batch/lista_arquivos.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/os/text_file.h"
#include "store/error_handler.h"
#include "support/linhas_lista.h"
#include "tela_no_servidor.h"

#include <chrono>
#include <sstream>
#include <utility>
#include <vector>

namespace calc::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The lines of a report of `gfix -v -full` that are not its heading nor a count of warnings:
/// a killed server may leave a pointer page's flags out of step with its data pages, which
/// validation counts as a warning; corruption is counted as errors.
std::vector<std::string> linhasDeErro(const std::string& relatorio) {
    std::vector<std::string> erros;
    std::istringstream linhas(relatorio);
    for (std::string linha; std::getline(linhas, linha);)
        if (linha != "Summary of validation errors" && linha.find("warnings") == std::string::npos)
            erros.push_back(linha);
    return erros;
}

/// A list row of LAMBRE: the code and its new 30-day price.
using Item = std::pair<std::int32_t, double>;

/// What a run came to, as CalcularLote returned it and as its result window showed it.
struct Corrida {
    ResultadoLote resultado;
    std::vector<std::string> devolvidas; ///< Calculado of each returned row
    std::vector<std::string> naJanela;   ///< Calculado of each row of the result window
};

class LoteNoServidor : public TelaNoServidor {
protected:
    LoteNoServidor() : TelaNoServidor({.demo = true, .direitos = {"PERMISSAO_CALCULO"}}, kLimites) {
        abrirNoServidor();
    }

    /// The clerk runs a list of `itens` from the list window with "Executar" and answers Yes,
    /// then closes the result window; `aoIniciar` hears each row start.
    Corrida rodar(const std::vector<Item>& itens, const AoIniciarLinha& aoIniciar = {}) {
        Corrida corrida;
        int janelas = 0;
        dialogs.setModalDriver([&](ui::Form& form) {
            auto& lista = dynamic_cast<TFrmLote&>(form);
            if (++janelas == 1) {
                std::vector<dataset::Row> linhas;
                for (const auto& [codigo, novoPreco2] : itens)
                    linhas.push_back(linhaDaLista(lista, codigo, novoPreco2));
                lista.csDados.replaceRows(linhas);
                estadoLote().ListaComPrecos = true;
                lista.btCalcularClick();
                return;
            }
            corrida.naJanela = calculados(lista, lista.csDados.rows());
            lista.btFecharClick();
        });
        dialogs.queueAnswer(ui::Answer::Yes);
        evento([&] { corrida.resultado = CalcularLote(*tela, aoIniciar); });
        dialogs.setModalDriver({});
        corrida.devolvidas = calculados(TFrmLote(tela->AIBKVL), corrida.resultado.linhas);
        return corrida;
    }

    static std::vector<std::string> calculados(const TFrmLote& lista,
                                               const std::vector<dataset::Row>& rows) {
        std::vector<std::string> marcas;
        for (const dataset::Row& row : rows)
            marcas.push_back(calculado(lista, row));
        return marcas;
    }

    /// Calculado of each row of CalcTemp.xml, the list the run left.
    std::vector<std::string> marcasDoCalcTemp() {
        TFrmLote lida(tela->AIBKVL);
        abrirLista(caminhoCalcTemp(), lida.csDados);
        return calculados(lida, lida.csDados.rows());
    }

    std::string arquivo(const std::string& nome) const {
        return os::readTextFile(home.path() + nome);
    }

    /// The statement bound is the longest a row may wait for the server.
    static constexpr db::WaitBounds kLimites{.connect = 5s, .statement = 10s, .cancel = 2s};
};

TEST_F(LoteNoServidor, AServerKilledMidRunEndsTheRunAtItsRowAndTheSameScreenWorksAfterARestart) {
    // A store visited before the fault: its attachment is kept, and dies with the server.
    escolherLoja("KTV-1");
    escolherLoja("LAMBRE");
    ASSERT_GE(tela->AIBKVL.keptAttachments(), 1u);
    EXPECT_TRUE(mensagens().empty());
    const std::vector<Item> itens{
        {1000005, 100}, {1000006, 30}, {1000024, 45}, {1000017, 30}, {1000002, 6000}};
    const Corrida corrida = rodar(itens, [&](int posicao, int) {
        if (posicao == 3)
            servidor.kill();
    });

    const ResultadoLote& resultado = corrida.resultado;
    EXPECT_TRUE(resultado.executado);
    EXPECT_EQ(resultado.linhaDoErro, 3);
    EXPECT_EQ(resultado.classeDoErro, "EIBInterBaseError");
    const std::vector<std::string> esperadas{"SIM", "SIM", "NÃO", "", ""};
    EXPECT_EQ(corrida.devolvidas, esperadas);
    EXPECT_EQ(corrida.naJanela, esperadas);
    EXPECT_FALSE(tela->EmLote);
    EXPECT_FALSE(tela->GravandoLote);
    // The application's handler reported it: the box and the log.
    const std::vector<std::string> caixas = mensagens();
    ASSERT_EQ(caixas.size(), 3u);
    EXPECT_EQ(caixas[0], "Deseja calcular todos os 5 itens?");
    EXPECT_EQ(caixas[1], resultado.mensagemDoErro + "\r\r" + std::string(kErrorAdvice));
    EXPECT_EQ(caixas[2], "Nada do registro 3 foi gravado antes do erro.");
    EXPECT_NE(arquivo("KVLError.log").find(resultado.mensagemDoErro), std::string::npos);
    // The connection is lost: dropped, for the next operation to attach afresh.
    EXPECT_FALSE(tela->AIBKVL.connected());
    EXPECT_EQ(marcasDoCalcTemp(), esperadas);

    servidor.restart();
    // The database as the killed server left it: no corruption, the committed rows there.
    std::string validacao;
    EXPECT_EQ(servidor.runTool({"/usr/bin/gfix", "-v", "-full", "-user", "SYSDBA", "-password",
                                "masterkey", lambreNoServidor()},
                               validacao),
              0)
        << validacao;
    EXPECT_EQ(linhasDeErro(validacao), std::vector<std::string>{}) << validacao;
    EXPECT_EQ(noServidor("Select Codigo, Vlr_30dd From Calculo Where Codigo In (1000005, "
                         "1000006, 1000024, 1000017) Order By Codigo"),
              "1000005|100;1000006|30;1000017|26,9");
    EXPECT_EQ(noServidor("Select Lambre2 From Produtos Where Codigo In (1000005, 1000006, "
                         "1000024, 1000017) Order By Codigo"),
              "100;30;26,9;42,9");

    // The same screen, on a fresh attachment: a load, a save and a run.
    carregarPelaData(1000024);
    EXPECT_TRUE(tela->ProdutoCarregado);
    // LAMBRE shows the product's ICMS hints at the load; no error box.
    for (const std::string& caixa : mensagens())
        EXPECT_TRUE(caixa.starts_with("ORIGEM DO PRODUTO")) << caixa;
    gravar();
    EXPECT_TRUE(mensagens().empty());
    EXPECT_EQ(noServidor("Select Lambre2 From Produtos Where Codigo = 1000024"), "110");
    const Corrida seguinte = rodar({{1000017, 30}, {1000002, 6000}});
    EXPECT_EQ(seguinte.resultado.linhaDoErro, 0) << seguinte.resultado.mensagemDoErro;
    EXPECT_EQ(seguinte.devolvidas, (std::vector<std::string>{"SIM", "SIM"}));
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Deseja calcular todos os 2 itens?"});
    EXPECT_EQ(noServidor("Select Lambre2 From Produtos Where Codigo In (1000017, 1000002) "
                         "Order By Codigo"),
              "6000;30");
    // The store visited before: its dead attachment is not taken again.
    escolherLoja("KTV-1");
    carregarPelaData(1000024);
    EXPECT_TRUE(tela->ProdutoCarregado);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(LoteNoServidor, ARowHeldByAnotherAttachmentFailsAtOnceThroughTheDeadlockPath) {
    db::Database outro;
    connectToOwnServer(outro, lambreNoServidor());
    db::Transaction segura(outro);
    db::Query alteracao(outro, segura);
    alteracao.setSql("Update Produtos Set Nome = Nome Where Codigo = 1000024");
    alteracao.exec();

    const auto inicio = Clock::now();
    const Corrida corrida = rodar({{1000005, 100}, {1000024, 45}, {1000017, 30}});
    // At once: no wait for the other transaction, and no watchdog's cancel either.
    EXPECT_LT(Clock::now() - inicio, kLimites.statement);

    const ResultadoLote& resultado = corrida.resultado;
    EXPECT_EQ(resultado.linhaDoErro, 2);
    EXPECT_EQ(resultado.classeDoErro, "EIBInterBaseError");
    EXPECT_TRUE(
        resultado.mensagemDoErro.starts_with("deadlock\n-update conflicts with concurrent update"))
        << resultado.mensagemDoErro;
    const std::vector<std::string> esperadas{"SIM", "NÃO", ""};
    EXPECT_EQ(corrida.devolvidas, esperadas);
    EXPECT_EQ(corrida.naJanela, esperadas);
    const std::vector<std::string> caixas = mensagens();
    ASSERT_EQ(caixas.size(), 3u);
    EXPECT_EQ(caixas[1], resultado.mensagemDoErro + "\r\r" + std::string(kErrorAdvice));
    EXPECT_EQ(caixas[2], "Nada do registro 2 foi gravado antes do erro.");
    EXPECT_NE(arquivo("KVLError.log").find("update conflicts with concurrent update"),
              std::string::npos);
    // The deadlock path opened the screen's connection again at once.
    EXPECT_TRUE(tela->AIBKVL.connected());
    EXPECT_EQ(marcasDoCalcTemp(), esperadas);
    EXPECT_EQ(noServidor("Select Lambre2 From Produtos Where Codigo In (1000005, 1000024) Order "
                         "By Codigo"),
              "100;42,9");
    EXPECT_EQ(noServidor("Select Count(*) From Calculo Where Codigo = 1000024"), "0");

    // The other transaction gives the row up: the next run writes it.
    segura.rollback();
    const Corrida seguinte = rodar({{1000024, 45}});
    EXPECT_EQ(seguinte.resultado.linhaDoErro, 0) << seguinte.resultado.mensagemDoErro;
    EXPECT_EQ(seguinte.devolvidas, std::vector<std::string>{"SIM"});
    EXPECT_EQ(noServidor("Select Lambre2 From Produtos Where Codigo = 1000024"), "45");
}

} // namespace
} // namespace calc::test
