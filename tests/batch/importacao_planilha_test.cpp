// The spreadsheet import of the batch list window on the real main screen and store database:
// workbooks written by libxlsxwriter (and kept .ods, .xls and .csv files) go through the column
// dialog, the question, the file dialog and the line loop into the list.

#include "batch/estado_lote.h"
#include "batch/form_lote.h"
#include "planilha_teste.h"
#include "platform/os/text_file.h"
#include "platform/ui/check_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/spin_edit.h"
#include "support/tela_aberta.h"

#include <filesystem>
#include <fstream>

namespace calc {
namespace {

using test::CelulaTeste;

const std::string kRodapeErro = "\r\rPara mais informações fale com o Administrador do Sistema";

/// Columns: A code, B store, C and D flags 1 and 2, E ABC; NORMAL prices 1 and 2 in F and G;
/// 50000 price 2, quantity and mark in H, I, J; 90000 price 2 and mark in K and L (and a
/// quantity key in I that the file's layout does not have for it).
const std::string kConfiguracao = "[LINHA]\nCabecalho=1\n[ABA]\nAba=1\n"
                                  "[COLUNA]\nCodigo=A\nEmpresa=B\nFlag1=C\nFlag2=D\nABC=E\n"
                                  "[NORMAL]\nPreco1=F\nPreco2=G\nRegraPrecoCalculo=1\n"
                                  "[50000]\nPreco2=H\nQuantidade=I\nEntraSaiTabela=J\n"
                                  "[90000]\nPreco2=K\nEntraSaiTabela=L\nQuantidade=I\n";

class ImportacaoTest : public test::TelaAberta {
protected:
    ImportacaoTest() : TelaAberta({.direitos = {"PERMISSAO_CALCULO"}, .aberta = true}) {
        executar("LAMBRE",
                 "Insert Into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, "
                 "Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6) "
                 "Select Codigo, Referencia, Tabela, 'PNEU', 'ARO ' || Referencia, 'PRETO', "
                 "1, 2, 3, 4, 5, 6 From (Select 1000001 As Codigo, 1000001 As Referencia, "
                 "'NR' As Tabela From RDB$DATABASE "
                 "Union All Select 5000001, 1000001, '50' From RDB$DATABASE "
                 "Union All Select 6000001, 1000001, '60' From RDB$DATABASE "
                 "Union All Select 9000001, 1000001, '90' From RDB$DATABASE "
                 "Union All Select 1000002, 1000002, 'NR' From RDB$DATABASE "
                 "Union All Select 5000002, 1000002, '50' From RDB$DATABASE)");
        configurar(kConfiguracao);
        lista = std::make_unique<TFrmLote>(tela->AIBKVL);
        lista->LojaLote = "MARUCEDA";
        // As the batch command shows the window.
        lista->control("btCalcular").setEnabled(false);
        estadoLote() = {};
    }
    ~ImportacaoTest() override { lista.reset(); }

    void configurar(const std::string& texto) {
        os::writeTextFile(home.path() + "config_columns.ini", texto);
    }

    std::string planilha(const std::vector<CelulaTeste>& celulas, const std::string& nome = "p") {
        const std::string caminho = home.path() + nome + ".xlsx";
        test::escreverXlsx(caminho, celulas);
        return caminho;
    }

    /// "Importar Excel" with the dialog confirmed as the file fills it, `resposta` to the
    /// question and `arquivo` chosen (nothing cancels the file dialog).
    void importar(const std::optional<std::string>& arquivo, ui::Answer resposta = ui::Answer::No) {
        dialogs.setModalDriver([](ui::Form& dialogo) { dialogo.control("btOk").clerkClick(); });
        dialogs.queueAnswer(resposta);
        dialogs.queueFile(arquivo);
        evento([&] { lista->control("Button1").clerkClick(); });
        EXPECT_TRUE(dialogs.unusedAnswers().empty());
    }

    /// The messages after the question "Gostaria de salvar os preços anteriores?".
    std::vector<std::string> avisos() {
        std::vector<std::string> vistas = mensagens();
        EXPECT_FALSE(vistas.empty());
        if (!vistas.empty()) {
            EXPECT_EQ(vistas.front(), "Gostaria de salvar os preços anteriores?");
            vistas.erase(vistas.begin());
        }
        return vistas;
    }

    /// Each row as the grid shows it, fields joined by "/": Codigo, CodRef, NovoPreco1,
    /// NovoPreco2, Flag1, Flag2, ABC, Tabela, Quantidade.
    std::vector<std::string> linhasDaLista() const {
        std::vector<std::string> resultado;
        const auto& d = lista->csDados;
        for (int r = 0; r < d.recordCount(); ++r) {
            std::string linha;
            for (const char* campo : {"Codigo", "CodRef", "NovoPreco1", "NovoPreco2", "Flag1",
                                      "Flag2", "ABC", "Tabela", "Quantidade"})
                linha += (linha.empty() ? "" : "/") + d.cellText(r, campo);
            resultado.push_back(linha);
        }
        return resultado;
    }

    void umaLinhaNaLista() {
        lista->csDados.append();
        lista->csDados.setInteger("Codigo", 42);
        lista->csDados.post();
    }

    std::unique_ptr<TFrmLote> lista;
};

TEST_F(ImportacaoTest, LinesOfTheStoreBecomeRowsUpToTheFirstEmptyCode) {
    umaLinhaNaLista();
    lista->get<ui::SpinEdit>("eValor").setValue(5);
    const std::string arquivo = planilha({
        {"A1", "Código"},
        {"B1", "Loja"},
        // Flag 1 holds 0 (blank), flag 2 the number 2; prices as a number and as texts.
        {"A2", 1000001.0},
        {"B2", " maruceda "},
        {"C2", 0.0},
        {"D2", 2.0},
        {"E2", "a"},
        {"F2", "7"},
        {"G2", 12.5},
        {"H2", "12,50"},
        {"I2", 1234567.0},
        {"J2", " s "},
        {"K2", 30.25},
        {"L2", "n"},
        // Another store: nothing added, nothing shown.
        {"A3", 1000002.0},
        {"B3", "LAMBRE"},
        {"G3", 1.0},
        // No product has the code.
        {"A4", "1000003"},
        {"B4", "MARUCEDA"},
        {"G4", 1.0},
        // Only a quantity for the copy, nothing for the normal product: no row at all.
        {"A5", 1000002.0},
        {"B5", "MARUCEDA"},
        {"I5", 5.0},
        // The code cell is empty: the line is processed (code 0), then the loop stops.
        {"B6", "MARUCEDA"},
        {"A7", 1000002.0},
        {"B7", "MARUCEDA"},
        {"G7", 99.0},
    });
    importar(arquivo, ui::Answer::Yes);

    EXPECT_EQ(avisos(), (std::vector<std::string>{"Código 1000003 não encontrado",
                                                  "Código 0 não encontrado"}));
    EXPECT_EQ(linhasDaLista(), (std::vector<std::string>{
                                   "1000001/1000001/7,00/12,50//2/a//",
                                   "5000001/1000001/0,00/12,50///-/S/123456",
                                   "9000001/1000001/0,00/30,25///-/N/",
                               }));
    const auto& d = lista->csDados;
    for (int r = 0; r < d.recordCount(); ++r) {
        EXPECT_EQ(d.cellText(r, "Empresa"), "MARUCEDA");
        EXPECT_EQ(d.cellText(r, "Perc"), "5");
        EXPECT_EQ(d.cellText(r, "Produto"), "PNEU ARO 1000001 PRETO");
        EXPECT_EQ(d.cellText(r, "Preco1") + " " + d.cellText(r, "Preco6"), "1,00 6,00");
    }
    EXPECT_EQ(d.cellText(0, "RegraPrecoCalculo"), "1");
    EXPECT_EQ(d.cellText(1, "RegraPrecoCalculo"), "0");
    EXPECT_TRUE(lista->get<ui::CheckBox>("eSalvarPrecos").checked());
    EXPECT_TRUE(estadoLote().ListaComPrecos);
    EXPECT_TRUE(lista->control("eNaoCalcular").enabled());
    EXPECT_TRUE(lista->control("btCalcular").enabled());
    EXPECT_TRUE(lista->get<ui::Grid>("DBGrid1").columns()[3].visible);
    EXPECT_EQ(lista->control("eQtd").caption(), "Qtd.: 3");
    EXPECT_EQ(lista->control("lblStatus").caption(), "");
    EXPECT_EQ(estadoLote().UltimaPlanilha, arquivo);
}

TEST_F(ImportacaoTest, PrecoAnteriorTakesKeptPricesAndReadsNoPriceCell) {
    configurar("[LINHA]\nCabecalho=1\n[ABA]\nAba=1\n[COLUNA]\nCodigo=A\nEmpresa=B\nABC=E\n"
               "[NORMAL]\nPreco2=G\nRegraPrecoCalculo=1\n"
               "[50000]\nRegraPrecoCalculo=2\n[90000]\nEntraSaiTabela=L\n");
    executar("LAMBRE", "Insert Into Preco_Anterior (Codigo_Promocional, Preco1, Preco2, Preco3, "
                       "Preco4, Preco5, Preco6) Select Codigo, 11, 0, 13, 14, 15, 16 "
                       "From Produtos Where Codigo In (1000001, 5000001, 9000001)");
    // A price cell that is no number is not even read.
    importar(planilha({{"A2", 1000001.0}, {"B2", "MARUCEDA"}, {"E2", "B"}, {"G2", "12.50"}}));
    EXPECT_TRUE(avisos().empty());
    // The normal product has price columns: no new prices at all, only its class.
    EXPECT_EQ(linhasDaLista(), (std::vector<std::string>{"1000001/1000001/0,00/0,00///B//",
                                                         "5000001/1000001/11,00/0,00///-//",
                                                         "9000001/1000001/11,00/0,00///-//"}));
    EXPECT_EQ(lista->csDados.cellText(1, "NovoPreco6"), "16,00");
    EXPECT_EQ(lista->csDados.cellText(1, "RegraPrecoCalculo"), "2");
    EXPECT_TRUE(estadoLote().ListaComPrecos);
}

TEST_F(ImportacaoTest, APriceOrCodeThatIsNoNumberEndsTheImportKeepingTheRowsBefore) {
    const std::vector<std::pair<CelulaTeste, std::string>> casos = {
        {{"G3", "12.50"}, "'12.50' is not a valid floating point value (célula G3)"},
        {{"G3", "1.250,00"}, "'1.250,00' is not a valid floating point value (célula G3)"},
        {{"A3", 1000002.5}, "'1000002,5' is not a valid integer value (célula A3)"},
        {{"A3", "10O0002"}, "'10O0002' is not a valid integer value (célula A3)"},
    };
    for (const auto& [celula, mensagem] : casos) {
        std::vector<CelulaTeste> celulas = {{"A2", "1000001"}, {"B2", "MARUCEDA"}, {"G2", " 3,5 "},
                                            {"A3", 1000002.0}, {"B3", "MARUCEDA"}, {"G3", 4.0},
                                            {"A4", 1000002.0}, {"B4", "MARUCEDA"}, {"G4", 5.0}};
        celulas.push_back(celula); // written over the line's own value
        importar(planilha(celulas));
        EXPECT_EQ(avisos(), std::vector<std::string>{"Erro: " + mensagem + kRodapeErro});
        EXPECT_EQ(linhasDaLista(), std::vector<std::string>{"1000001/1000001/0,00/3,50///-//"});
        EXPECT_FALSE(lista->control("btCalcular").enabled()) << "Executar is not updated";
        EXPECT_EQ(lista->control("lblStatus").caption(), "");
    }
}

TEST_F(ImportacaoTest, CancellingTheFileDialogKeepsTheSettingsOfTheQuestionAndTheList) {
    umaLinhaNaLista();
    estadoLote().UltimaPlanilha = home.path() + "abril.xlsx";
    importar(std::nullopt, ui::Answer::Yes);
    EXPECT_EQ(avisos(), std::vector<std::string>{});
    EXPECT_TRUE(lista->get<ui::CheckBox>("eSalvarPrecos").checked());
    EXPECT_TRUE(lista->control("eNaoCalcular").enabled());
    EXPECT_TRUE(estadoLote().ListaComPrecos);
    EXPECT_EQ(lista->csDados.recordCount(), 1);
    EXPECT_EQ(estadoLote().UltimaPlanilha, home.path() + "abril.xlsx");
    // The file dialog started on the workbook imported last.
    const ui::ShownDialog& arquivo = dialogs.shown().back();
    EXPECT_EQ(arquivo.type, ui::ShownDialog::Type::OpenFile);
    EXPECT_EQ(arquivo.fileName, home.path() + "abril.xlsx");

    // A configuration without prices or "Preço Anterior": no prices, "Não calcular" disabled.
    configurar("[LINHA]\nCabecalho=1\n[COLUNA]\nCodigo=A\nEmpresa=B\nFlag1=C\n");
    importar(std::nullopt, ui::Answer::No);
    avisos();
    EXPECT_FALSE(lista->get<ui::CheckBox>("eSalvarPrecos").checked());
    EXPECT_FALSE(lista->control("eNaoCalcular").enabled());
    EXPECT_FALSE(estadoLote().ListaComPrecos);
}

TEST_F(ImportacaoTest, CancellingTheColumnDialogChangesNothing) {
    umaLinhaNaLista();
    dialogs.setModalDriver([](ui::Form& dialogo) { dialogo.control("btCancelar").clerkClick(); });
    evento([&] { lista->control("Button1").clerkClick(); });
    EXPECT_TRUE(mensagens().empty());
    EXPECT_FALSE(lista->control("eNaoCalcular").enabled());
    EXPECT_EQ(lista->csDados.recordCount(), 1);
}

} // namespace
} // namespace calc
