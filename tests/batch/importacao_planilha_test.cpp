// The spreadsheet import of the batch list window on the real main screen and store database:
// workbooks written by libxlsxwriter (and kept .ods, .xls and .csv files) go through the column
// dialog, the question, the file dialog and the line loop into the list.

#include "batch/estado_lote.h"
#include "batch/form_lote.h"
#include "planilha_teste.h"
#include "platform/os/text_file.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/spin_edit.h"
#include "support/arquivos_incomuns.h"
#include "support/tela_aberta.h"

#include <array>
#include <charconv>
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
        // Prices the store cannot hold to the cent, flags the flag columns cannot hold: refused
        // here rather than by the database in the middle of a run, or cut in the list.
        {{"G3", 1e300},
         "'1000000000000000052504760255204420248704...' is not a valid price value, larger than "
         "90.071.992.547.409,91 (célula G3)"},
        {{"G3", "-100000000000000000,00"},
         "'-100000000000000000,00' is not a valid price value, larger than 90.071.992.547.409,91 "
         "(célula G3)"},
        {{"C3", "não"},
         "'não' is not a valid flag value, a whole number from -99 to 999 (célula C3)"},
        {{"D3", 1.5},
         "'1,5' is not a valid flag value, a whole number from -99 to 999 (célula D3)"},
        {{"C3", 99999999999.0},
         "'99999999999' is not a valid flag value, a whole number from -99 to 999 (célula C3)"},
        // A date's serial number: no flag, and cut to the field it would read "453".
        {{"D3", 45300.0},
         "'45300' is not a valid flag value, a whole number from -99 to 999 (célula D3)"},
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

TEST_F(ImportacaoTest, ClosingTheWindowStopsTheImportBeforeTheNextLine) {
    std::vector<CelulaTeste> celulas;
    for (int linha = 2; linha < 2000; ++linha) {
        celulas.push_back({"A" + std::to_string(linha), 1000002.0});
        celulas.push_back({"B" + std::to_string(linha), "MARUCEDA"});
        celulas.push_back({"G" + std::to_string(linha), 1.0 * linha});
    }
    const std::string arquivo = planilha(celulas);
    // The clerk's close box, the second time the import lets the window's events run.
    int eventos = 0;
    ui::Application::instance().setProcessEventsHook([&] {
        if (++eventos == 2)
            lista->close();
    });
    dialogs.setModalDriver([&](ui::Form& janela) {
        if (&janela != lista.get())
            return janela.control("btOk").clerkClick();
        dialogs.queueAnswer(ui::Answer::No);
        dialogs.queueFile(arquivo);
        evento([&] { janela.control("Button1").clerkClick(); });
    });
    evento([&] { lista->showModal(); });
    ui::Application::instance().setProcessEventsHook({});

    EXPECT_EQ(avisos(), std::vector<std::string>{"Importação interrompida antes da linha 252: a "
                                                 "lista tem só as linhas lidas até ali." +
                                                 kRodapeErro});
    EXPECT_EQ(lista->csDados.recordCount(), 250);
    EXPECT_EQ(lista->csDados.cellText(249, "NovoPreco2"), "251,00");
    EXPECT_FALSE(lista->control("btCalcular").enabled()) << "Executar is not updated";
    EXPECT_EQ(lista->control("lblStatus").caption(), "");
    // The window closed as its close box closes it: the rows read are in CalcTemp.xml.
    EXPECT_FALSE(lista->visible());
    const std::string temp = os::readTextFile(home.path() + "ListaCalculo/CalcTemp.xml");
    int linhas = 0;
    for (auto at = temp.find("<ROW "); at != std::string::npos; at = temp.find("<ROW ", at + 1))
        ++linhas;
    EXPECT_EQ(linhas, 250);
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

TEST_F(ImportacaoTest, EachFormatIsReadByItsContent) {
    configurar("[LINHA]\nCabecalho=1\n[ABA]\nAba=1\n[COLUNA]\nCodigo=A\nEmpresa=B\n"
               "[NORMAL]\nPreco2=C\nRegraPrecoCalculo=1\n");
    // The .csv files hold the store as " maruceda " and as "MARUÇEDA": the list's store code is
    // written without the cedilla, so the second matches nothing.
    const std::vector<std::pair<std::string, std::vector<std::string>>> casos = {
        {"precos.xls", {"1000001/1000001/0,00/12,50///-//"}},
        {"precos.ods",
         {"1000001/1000001/0,00/0,15///-//", "1000001/1000001/0,00/0,15///-//",
          "1000001/1000001/0,00/0,15///-//"}},
        {"precos-utf8.csv", {"1000001/1000001/0,00/12,50///-//"}},
        {"precos-1252.csv", {}},
    };
    for (const auto& [nome, linhas] : casos) {
        // Named .xlsx: the content tells the format.
        const std::string copia = home.path() + "copia.xlsx";
        std::filesystem::copy_file(std::string(WORKBOOK_DATA_DIR) + "/" + nome, copia,
                                   std::filesystem::copy_options::overwrite_existing);
        importar(copia);
        EXPECT_TRUE(avisos().empty()) << nome;
        EXPECT_EQ(linhasDaLista(), linhas) << nome;
    }
}

TEST_F(ImportacaoTest, TheSheetAsEachOfficeProgramSavesItImportsToTheSameRowsAndPrices) {
    configurar("[LINHA]\nCabecalho=1\n[ABA]\nAba=1\n[COLUNA]\nCodigo=A\nEmpresa=B\nFlag1=C\nABC=E\n"
               "[NORMAL]\nPreco1=F\nPreco2=G\nRegraPrecoCalculo=1\n");
    // Codigo, the two new prices exactly, Flag1 and ABC of each row; the line, store and
    // outcome of each line heard.
    const auto linhas = [&] {
        std::vector<std::string> vistas;
        const auto& d = lista->csDados;
        for (int r = 0; r < d.recordCount(); ++r) {
            const auto preco = [&](const char* campo) {
                std::array<char, 32> digitos{};
                const double valor = std::get<double>(d.rows()[r][d.fieldIndex(campo)]);
                return std::string(digitos.data(),
                                   std::to_chars(digitos.begin(), digitos.end(), valor).ptr);
            };
            vistas.push_back(d.cellText(r, "Codigo") + " " + preco("NovoPreco1") + " " +
                             preco("NovoPreco2") + " " + d.cellText(r, "Flag1") + " " +
                             d.cellText(r, "ABC"));
        }
        return vistas;
    };
    std::vector<std::string> ouvidas;
    lista->AoLerLinha = [&](const LinhaPlanilhaLida& lida) {
        ouvidas.push_back(std::to_string(lida.linha) + " '" + lida.loja + "' " +
                          std::to_string(static_cast<int>(lida.desfecho)));
    };
    const std::vector<std::pair<std::string, std::string>> arquivos = {
        {"libreoffice.xlsx", "15/01/2027"},
        {"libreoffice.ods", "15/01/2027"},
        {"libreoffice.fods", "15/01/2027"},
        {"libreoffice-ponto-e-virgula.csv", "15/01/2027"},
        {"libreoffice-virgula.csv", "15/01/2027"},
        {"libreoffice-1252.csv", "15/01/2027"},
        {"libreoffice-tab.txt", "15/01/2027"},
        {"libreoffice-ingles.csv", "15/01/2027"},
        {"gnumeric.xlsx", "15/01/2027"},
        {"gnumeric.ods", "15/01/2027"},
        {"gnumeric.csv", "2027/01/15"}, // the date as Gnumeric wrote it, a text
        {"gnumeric-tab.txt", "15/01/2027"},
        {"gnumeric-ingles.csv", "2027/01/15"},
    };
    for (const auto& [arquivo, data] : arquivos) {
        ouvidas.clear();
        importar(std::string(WORKBOOK_DATA_DIR) + "/../office/" + arquivo);
        EXPECT_TRUE(avisos().empty()) << arquivo;
        // 1.549 (1,549 in English) is 1 549; =13,75*1,1 is 15,125; 10 % is 0,1.
        EXPECT_EQ(linhas(),
                  (std::vector<std::string>{"1000001 1549 15.125 1 A", "1000002 0.1 99.9  b"}))
            << arquivo;
        EXPECT_EQ(ouvidas,
                  (std::vector<std::string>{"2 'MARUCEDA' 0", "3 'MARUCEDA' 0", "4 'LAMBRE' 1",
                                            "5 '" + data + "' 1", "6 '' 1"}))
            << arquivo;
    }
}

TEST_F(ImportacaoTest, TheClerksSheetImportsAlikeFromEveryProgramAndFormat) {
    // Its layout is kConfiguracao's. Line 2 has the price formula =13,75*1,1 and the store
    // formula =UPPER("maruceda"), line 3 the code formula =1000000+2, line 4 the code typed as
    // text; line 5 is another store's, line 7 ends the sheet before line 8.
    const std::vector<std::string> linhas = {
        "1000001/1000001/13,75/15,13/1//A//",  "5000001/1000001/0,00/14,50///-/S/2",
        "1000002/1000002/0,00/99,90//2/B//",   "5000001/1000001/0,00/1499,00///-/N/",
        "9000001/1000001/0,00/1399,90///-/S/", "1000002/1000002/1549,00/1549,99///C//",
    };
    for (const char* nome : {"balcao-lo8.xls", "balcao-gnm8.xls", "balcao-gnm5.xls",
                             "balcao-lo.xlsx", "balcao-lo.ods"}) {
        lista->csDados.emptyDataSet();
        importar(std::string(WORKBOOK_DATA_DIR) + "/" + nome);
        EXPECT_TRUE(avisos().empty()) << nome;
        EXPECT_EQ(linhasDaLista(), linhas) << nome;
    }
}

TEST_F(ImportacaoTest, AWorkbookThatCannotBeOpenedLeavesTheListAsItWas) {
    namespace fs = std::filesystem;
    const std::string dados = std::string(WORKBOOK_DATA_DIR) + "/";
    const std::string xlsx = planilha({{"A2", 1000001.0}, {"B2", "MARUCEDA"}, {"G2", 1.0}});
    const auto copia = [&](const std::string& origem, const std::string& nome) {
        fs::copy_file(origem, home.path() + nome, fs::copy_options::overwrite_existing);
        return home.path() + nome;
    };
    std::vector<std::pair<std::string, std::string>> casos; // file, start of the message
    for (const auto& [origem, nome] : {std::pair{xlsx, "cortada.xlsx"},
                                       {dados + "precos.ods", "cortada.ods"},
                                       {dados + "precos.xls", "cortada.xls"}}) {
        const std::string arquivo = copia(origem, nome);
        test::truncarArquivo(arquivo, 0.6);
        casos.emplace_back(arquivo, "Planilha inválida: " + std::string(nome));
    }
    const std::string binario = home.path() + "binario.csv";
    std::ofstream(binario, std::ios::binary) << std::string("\x01\x02\0\0\xff", 5);
    casos.emplace_back(binario, "Planilha inválida: binario.csv: formato não reconhecido");
    // Decided before the list is emptied: a file whose numbers show both decimal marks.
    casos.emplace_back(copia(dados + "../office/libreoffice-misto.csv", "misto.csv"),
                       "Planilha inválida: misto.csv: números com vírgula decimal (C2 ");
    // Entities in the shared strings, read when the workbook opens.
    const std::string risos = copia(xlsx, "risos.xlsx");
    test::substituirEntradaZip(risos, "xl/sharedStrings.xml",
                               R"(<?xml version="1.0"?><!DOCTYPE s [<!ENTITY a "aaaa">]><sst>)"
                               R"(<si><t>&a;&a;</t></si></sst>)");
    casos.emplace_back(risos, "Planilha inválida: risos.xlsx, xl/sharedStrings.xml");
    casos.emplace_back(home.path() + "nenhuma.xlsx", "Planilha inválida: nenhuma.xlsx");
    // What is no regular file is refused before a byte is read, and nothing waits on it.
    fs::create_directory(home.path() + "pasta.xlsx");
    casos.emplace_back(home.path() + "pasta.xlsx",
                       "Planilha inválida: pasta.xlsx: é uma pasta, não um arquivo");
    const test::PipeSemEscritor pipe(home.path() + "pipe.xlsx");
    casos.emplace_back(pipe.caminho(), "Planilha inválida: pipe.xlsx: não é um arquivo comum");
    casos.emplace_back("/dev/zero", "Planilha inválida: zero: não é um arquivo comum");
    test::arquivoEsparso(home.path() + "enorme.csv", 3ull << 30);
    casos.emplace_back(home.path() + "enorme.csv",
                       "Planilha inválida: enorme.csv: arquivo grande demais (3072 MiB; o limite "
                       "é 1024 MiB)");

    for (const auto& [arquivo, inicio] : casos) {
        lista->csDados.emptyDataSet();
        umaLinhaNaLista();
        importar(arquivo);
        const std::vector<std::string> vistas = avisos();
        ASSERT_EQ(vistas.size(), 1u) << arquivo;
        EXPECT_TRUE(vistas[0].starts_with(inicio)) << vistas[0];
        EXPECT_FALSE(vistas[0].starts_with("Erro: ")) << vistas[0];
        EXPECT_EQ(lista->csDados.recordCount(), 1) << arquivo;
        EXPECT_EQ(lista->csDados.cellText(0, "Codigo"), "42") << arquivo;
    }
}

TEST_F(ImportacaoTest, ASheetThatIsNotThereOrBreaksOffOnTheWay) {
    umaLinhaNaLista();
    std::string segunda = kConfiguracao;
    segunda.replace(segunda.find("Aba=1"), 5, "Aba=2");
    configurar(segunda);
    importar(planilha({{"A2", 1000001.0}}));
    const std::vector<std::string> semAba = avisos();
    ASSERT_EQ(semAba.size(), 1u);
    EXPECT_TRUE(semAba[0].starts_with("Planilha inválida: p.xlsx: a aba 2 ")) << semAba[0];
    EXPECT_EQ(lista->csDados.recordCount(), 1);

    // The sheet's XML ends in the middle of line 3: line 2 is imported, then the import ends.
    configurar(kConfiguracao);
    const std::string arquivo = planilha({});
    test::substituirEntradaZip(
        arquivo, "xl/worksheets/sheet1.xml",
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData><row r=\"2\"><c r=\"A2\"><v>1000001</v></c><c r=\"B2\" t=\"inlineStr\">"
        "<is><t>MARUCEDA</t></is></c><c r=\"G2\"><v>8</v></c></row><row r=\"3\"><c r=\"A3\"><v>1");
    importar(arquivo);
    const std::vector<std::string> quebrada = avisos();
    ASSERT_EQ(quebrada.size(), 1u);
    EXPECT_TRUE(quebrada[0].starts_with("Erro: Planilha inválida: p.xlsx")) << quebrada[0];
    EXPECT_EQ(linhasDaLista(), std::vector<std::string>{"1000001/1000001/0,00/8,00///-//"});
}

} // namespace
} // namespace calc
