// The batch command as a caller without a clerk sees it: what CalcularLote returns (the rows
// with their results, the row and error that ended a run), the rows it announces, and the
// position of the "Tirar Tabela" menu.

#include "batch/estado_lote.h"
#include "batch/form_lote.h"
#include "batch/ligar_lote.h"
#include "batch/lista_arquivos.h"
#include "batch/remover_promocoes.h"
#include "platform/os/program_folder.h"
#include "platform/ui/check_box.h"
#include "platform/ui/popup_menu.h"
#include "support/linhas_lista.h"
#include "support/tela_aberta.h"

#include <fstream>
#include <utility>
#include <vector>

namespace calc {
namespace {

class ExecucaoLoteTest : public test::TelaAberta {
protected:
    ExecucaoLoteTest()
        : TelaAberta({.demo = true, .direitos = {"PERMISSAO_CALCULO"}, .aberta = true}) {}

    static dataset::Row linha(const TFrmLote& lista, std::int32_t codigo, double novoPreco2) {
        return test::linhaDaLista(lista, codigo, novoPreco2);
    }
    static std::string calculado(const TFrmLote& lista, const dataset::Row& row) {
        return test::calculado(lista, row);
    }
};

TEST_F(ExecucaoLoteTest, TheResultHoldsTheRowsAndTheErrorThatEndedTheRun) {
    executar("LAMBRE", "Create Exception recusa_teste 'recusa de teste'");
    executar("LAMBRE", "Create Trigger recusa_calculo For Calculo Before Insert Or Update As "
                       "Begin If (New.Codigo = 1000017) Then Exception recusa_teste; End");
    std::vector<std::string> marcas;
    bool executarDoResultado = true;
    int janelas = 0;
    dialogs.setModalDriver([&](ui::Form& form) {
        auto& lista = dynamic_cast<TFrmLote&>(form);
        if (++janelas == 1) {
            lista.csDados.replaceRows({linha(lista, 1000005, 100), linha(lista, 1000088, 10),
                                       linha(lista, 1000017, 30), linha(lista, 1000006, 30)});
            estadoLote().ListaComPrecos = true;
            lista.btCalcularClick();
            return;
        }
        for (const dataset::Row& row : lista.csDados.rows())
            marcas.push_back(calculado(lista, row));
        executarDoResultado = lista.control("btCalcular").enabled();
        lista.btFecharClick();
    });
    dialogs.queueAnswer(ui::Answer::Yes);
    std::vector<std::pair<int, int>> anunciadas;
    ResultadoLote resultado;
    evento([&] {
        resultado = CalcularLote(
            *tela, [&](int posicao, int total) { anunciadas.emplace_back(posicao, total); });
    });

    EXPECT_TRUE(resultado.executado);
    EXPECT_EQ(resultado.linhaDoErro, 3);
    EXPECT_EQ(resultado.classeDoErro, "EIBInterBaseError");
    EXPECT_NE(resultado.mensagemDoErro.find("recusa de teste"), std::string::npos);
    TFrmLote campos(tela->AIBKVL);
    ASSERT_EQ(resultado.linhas.size(), 4u);
    std::vector<std::string> devolvidas;
    for (const dataset::Row& row : resultado.linhas)
        devolvidas.push_back(calculado(campos, row));
    // The prices of 1000017 were committed before its calculation record failed: written.
    const std::vector<std::string> esperadas{"SIM", "NÃO", "SIM", ""};
    EXPECT_EQ(devolvidas, esperadas);
    ASSERT_EQ(resultado.gravadasAntesDoErro.size(), 1u);
    EXPECT_EQ(resultado.gravadasAntesDoErro[0].table, "Produtos");
    EXPECT_EQ(resultado.gravadasAntesDoErro[0].code, 1000017);
    EXPECT_TRUE(resultado.naoConfirmadas.empty());
    // The result window showed the same rows, with "Executar" disabled.
    EXPECT_EQ(marcas, esperadas);
    EXPECT_FALSE(executarDoResultado);
    // The rows after the failing one were never started.
    EXPECT_EQ(anunciadas, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}}));
    EXPECT_FALSE(tela->EmLote);
    EXPECT_FALSE(tela->GravandoLote);
    const std::vector<std::string> caixas = mensagens();
    ASSERT_EQ(caixas.size(), 4u);
    EXPECT_EQ(caixas[0], "Deseja calcular todos os 4 itens?");
    EXPECT_EQ(caixas[1], "Código não encontrado");
    EXPECT_NE(caixas[2].find("recusa de teste"), std::string::npos);
    EXPECT_EQ(caixas[3], "Gravado do registro 3 antes do erro: Update Produtos 1000017");
}

TEST_F(ExecucaoLoteTest, NothingRunsWhenTheListIsClosedOrTheAnswerIsNo) {
    for (const bool executarPedido : {false, true}) {
        dialogs.setModalDriver([&](ui::Form& form) {
            auto& lista = dynamic_cast<TFrmLote&>(form);
            lista.csDados.replaceRows({linha(lista, 1000005, 100)});
            estadoLote().ListaComPrecos = true;
            if (executarPedido)
                lista.btCalcularClick();
            else
                lista.btFecharClick();
        });
        if (executarPedido)
            dialogs.queueAnswer(ui::Answer::No);
        ResultadoLote resultado;
        resultado.executado = true;
        evento([&] { resultado = CalcularLote(*tela); });
        EXPECT_FALSE(resultado.executado);
        EXPECT_TRUE(resultado.linhas.empty());
        EXPECT_EQ(resultado.linhaDoErro, 0);
        EXPECT_FALSE(tela->EmLote);
    }
    EXPECT_EQ(linhas("Select Vlr_30dd From Calculo Where Codigo = 1000005"), "66,9");
}

TEST_F(ExecucaoLoteTest, ACalcTempThatCannotBeWrittenIsReportedAndTheResultStillShown) {
    // A file where the list folder should be: neither the list window nor the run can write.
    std::ofstream(os::programFolder() + "ListaCalculo") << "x";
    std::vector<std::string> marcas;
    int janelas = 0;
    dialogs.setModalDriver([&](ui::Form& form) {
        auto& lista = dynamic_cast<TFrmLote&>(form);
        if (++janelas == 1) {
            lista.csDados.replaceRows({linha(lista, 1000005, 100), linha(lista, 1000006, 30)});
            estadoLote().ListaComPrecos = true;
            lista.btCalcularClick();
            return;
        }
        for (const dataset::Row& row : lista.csDados.rows())
            marcas.push_back(calculado(lista, row));
        lista.btFecharClick();
    });
    dialogs.queueAnswer(ui::Answer::Yes);
    ResultadoLote resultado;
    evento([&] { resultado = CalcularLote(*tela); });

    EXPECT_TRUE(resultado.executado);
    // The result window shows the rows of the run, though no file holds them.
    EXPECT_EQ(marcas, (std::vector<std::string>{"SIM", "SIM"}));
    EXPECT_EQ(linhas("Select Vlr_30dd From Calculo Where Codigo = 1000005"), "100");
    // The run ended as at its end.
    EXPECT_TRUE(tela->get<ui::CheckBox>("eRodape").checked());
    EXPECT_FALSE(tela->control("btGravar").enabled());
    EXPECT_FALSE(tela->EmLote);
    EXPECT_FALSE(tela->GravandoLote);
    // The list window's close, the run's end and the result window's close each report it.
    const std::vector<std::string> caixas = mensagens();
    ASSERT_EQ(caixas.size(), 4u);
    EXPECT_EQ(caixas[1], "Deseja calcular todos os 2 itens?");
    for (const std::size_t i : {0u, 2u, 3u})
        EXPECT_NE(caixas[i].find("Não foi possível criar a pasta " + pastaListas()),
                  std::string::npos)
            << caixas[i];
}

TEST_F(ExecucaoLoteTest, TirarTabelaOpensItsMenuBelowTheButton) {
    TFrmLote lista(tela->AIBKVL);
    const auto& menu = lista.get<ui::PopupMenu>("PopupMenu1");
    lista.control("btnPromo").clerkClick();
    // The button lies at (114, 8), 25 high, on the top strip at (0, 0).
    EXPECT_EQ(menu.popupCount(), 1);
    EXPECT_EQ(menu.popupX(), 114);
    EXPECT_EQ(menu.popupY(), 33);
}

} // namespace
} // namespace calc
