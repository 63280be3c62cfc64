// The real calc-lote on a temporary home with the demo catalogue and the demo batch files:
// a list and a workbook priced, a dry run that writes nothing and says why workbook lines
// added nothing, a run stopped by a database error with each message beside its row, and the
// exit status of bad arguments.

#include "batch/linha_lote.h"
#include "batch/lista_arquivos.h"
#include "platform/dataset/client_dataset.h"
#include "platform/db/database.h"
#include "support/store_sql.h"
#include "support/temp_home.h"
#include "support/texto_de_arquivo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace calc::test {
namespace {

struct Saida {
    int status = -1;
    std::string texto;

    /// The printed line that starts with `inicio`; empty when there is none.
    std::string linha(const std::string& inicio) const {
        std::istringstream linhas(texto);
        for (std::string l; std::getline(linhas, l);)
            if (l.starts_with(inicio))
                return l;
        return "";
    }
};

class CalcLote : public ::testing::Test {
protected:
    CalcLote() : home({CALC_SOURCE_DIR "/data/demo.sql"}) {
        const std::string suporte = home.location("SUPORTE");
        insertPropriedade(suporte, 1, "PERMISSAO_CALCULO", "SYSDBA");
        insertPropriedade(suporte, 2, "PERMISSAO_CALCULO_50000", "SYSDBA");
        std::ofstream(home.path() + "senha") << "masterkey\n";
        const std::string demo =
            std::string(CALC_BINARY_DIR) + "/bin/calc-make-demo-batch '" + home.path() + "'";
        EXPECT_EQ(std::system(demo.c_str()), 0);
    }

    /// calc-lote run in the home on LAMBRE as SYSDBA with `argumentos` after the store.
    Saida rodar(const std::string& argumentos,
                const std::string& base = "--home . --user SYSDBA --password-file senha "
                                          "--store LAMBRE ") {
        const std::string comando = "cd '" + home.path() + "' && " + CALC_BINARY_DIR +
                                    "/bin/calc-lote " + base + argumentos + " > saida.txt 2>&1";
        const int status = std::system(comando.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, conteudo(home.path() + "saida.txt")};
    }

    /// The rows of `sql` on LAMBRE, through an attachment of its own that ends before
    /// calc-lote runs: an embedded database has one process at a time.
    std::string linhas(const std::string& sql) {
        db::Database lambre;
        connectAsSysdba(lambre, home.location("LAMBRE"));
        return rowsOf(lambre, sql);
    }

    /// A list file in the home: rows of LAMBRE with a code and a 30-day price.
    void escreverLista(const std::string& nome, const std::vector<std::pair<int, double>>& rows) {
        dataset::ClientDataSet lista(camposLinhaLote());
        for (const auto& [codigo, preco] : rows) {
            lista.append();
            lista.setInteger("Codigo", codigo);
            lista.setInteger("CodRef", codigo);
            lista.setFloat("NovoPreco2", preco);
            lista.setString("Empresa", "LAMBRE");
            lista.post();
        }
        gravarLista(home.path() + nome, lista);
    }

    TempHome home;
};

TEST_F(CalcLote, PricesTheDemoListAndPrintsEveryRowWithTheSummary) {
    const Saida saida = rodar("--list demo-lista.xml");
    ASSERT_EQ(saida.status, 0) << saida.texto;
    EXPECT_NE(saida.linha("code ").find("new prices"), std::string::npos) << saida.texto;
    const std::string bicicleta = saida.linha("1000002 ");
    EXPECT_NE(bicicleta.find("BICICLETA ELETRICA 350W ARO 26"), std::string::npos) << bicicleta;
    EXPECT_NE(bicicleta.find(" 6.290,00 "), std::string::npos) << bicicleta;
    EXPECT_NE(bicicleta.find(" SIM"), std::string::npos) << bicicleta;
    EXPECT_NE(saida.texto.find("3 rows written, 0 not written, "), std::string::npos)
        << saida.texto;
    EXPECT_EQ(linhas("Select Lambre2 From Produtos Where Codigo In (1000002, 1000006, 1000013) "
                     "Order By Codigo"),
              "6290;24,9;45");
    EXPECT_EQ(linhas("Select Flag2 From N_Promocao Where Produto = 1000006"), "5");
    EXPECT_EQ(linhas("Select Flag_Abc From N_Promocao Where Produto = 1000013"), "B");
    const std::string temp = conteudo(home.path() + "ListaCalculo/CalcTemp.xml");
    EXPECT_EQ(contar(temp, "Calculado=\"SIM\""), 3) << temp;
}

TEST_F(CalcLote, ImportsThePricesOfTheDemoWorkbookAndPricesThem) {
    const Saida saida = rodar("--workbook demo-lote.xlsx");
    ASSERT_EQ(saida.status, 0) << saida.texto;
    EXPECT_NE(saida.texto.find("4 rows written, 0 not written, "), std::string::npos)
        << saida.texto;
    EXPECT_NE(saida.linha("5000001 ").find(" 1.499,00 "), std::string::npos) << saida.texto;
    EXPECT_NE(saida.linha("6 ").find("not found"), std::string::npos) << saida.texto;
    EXPECT_EQ(linhas("Select Lambre2 From Produtos Where Codigo In (1000001, 1000005, 1000010, "
                     "5000001) Order By Codigo"),
              "1549;99,9;389,9;1499");
    EXPECT_EQ(linhas("Select Quant1 From Produtos Where Codigo = 5000001"), "2");
    // Not asked to keep them: the import's question was answered No.
    EXPECT_EQ(linhas("Select Count(*) From Preco_Anterior"), "0");
}

TEST_F(CalcLote, ADryRunWritesNothingAndSaysWhyWorkbookLinesAddedNothing) {
    const std::string estado =
        "Select p.Codigo, p.Lambre1, p.Lambre2, p.Lambre6, p.Quant1, "
        "(Select Count(*) From Calculo), (Select Count(*) From Tabela), "
        "(Select Count(*) From Preco_Anterior), "
        "(Select Cast(List(Produto || Flag1 || Flag_Abc) As Varchar(4000)) From N_Promocao) "
        "From Produtos p Order By p.Codigo";
    const std::string antes = linhas(estado);
    const Saida saida = rodar("--workbook demo-lote.xlsx --keep-previous --dry-run");
    ASSERT_EQ(saida.status, 0) << saida.texto;
    EXPECT_NE(saida.texto.find("dry run, mode calculation: 4 rows"), std::string::npos)
        << saida.texto;
    EXPECT_NE(saida.linha("5000001 ").find("Tabela=S Qtd=2"), std::string::npos) << saida.texto;
    const std::vector<std::pair<std::string, std::string>> porque{
        {"5     1000013  KTV-1 ", "another store"},
        {"6     1000099  LAMBRE", "not found"},
        {"7     1000024  LAMBRE", "no prices nor settings"}};
    for (const auto& [linha, motivo] : porque)
        EXPECT_NE(saida.linha(linha).find(motivo), std::string::npos) << saida.texto;
    EXPECT_NE(saida.texto.find("nothing was written to any database"), std::string::npos);
    EXPECT_EQ(linhas(estado), antes);

    // The list's form of the store's code is taken for the store of eLojas (MARUÇEDA).
    const Saida outra = rodar("--workbook demo-lote.xlsx --dry-run",
                              "--home . --user SYSDBA --password-file senha --store MARUCEDA ");
    ASSERT_EQ(outra.status, 0) << outra.texto;
    EXPECT_EQ(contar(outra.texto, "another store"), 6) << outra.texto;
}

TEST_F(CalcLote, AnErrorStopsTheRunAtItsRowAndEveryMessageStandsBesideItsRow) {
    runCommitted(home.location("LAMBRE"), "Create Exception recusa_teste 'recusa de teste'");
    runCommitted(home.location("LAMBRE"),
                 "Create Trigger recusa_calculo For Calculo Before Insert Or Update As Begin If "
                 "(New.Codigo = 1000006) Then Exception recusa_teste; End");
    escreverLista("falha.xml", {{1000002, 6290}, {1000088, 10}, {1000006, 30}, {1000013, 45}});
    const Saida saida = rodar("--list falha.xml");
    ASSERT_EQ(saida.status, 1) << saida.texto;
    const std::string naoEncontrado = saida.linha("1000088 ");
    EXPECT_NE(naoEncontrado.find("NÃO"), std::string::npos) << saida.texto;
    EXPECT_NE(naoEncontrado.find("Código não encontrado"), std::string::npos) << saida.texto;
    // The product's prices were committed before the calculation record failed: the row is
    // written, and says what of it was.
    const std::string falhou = saida.linha("1000006 ");
    EXPECT_NE(falhou.find(" 30,00 "), std::string::npos) << saida.texto;
    EXPECT_NE(falhou.find(" SIM "), std::string::npos) << saida.texto;
    EXPECT_NE(falhou.find("recusa de teste"), std::string::npos) << saida.texto;
    EXPECT_TRUE(falhou.ends_with("| Gravado do registro 3 antes do erro: Update Produtos 1000006"))
        << saida.texto;
    EXPECT_EQ(saida.linha("1000002 ").find("recusa"), std::string::npos) << saida.texto;
    EXPECT_EQ(saida.linha("1000013 ").find("SIM"), std::string::npos) << saida.texto;
    EXPECT_NE(saida.texto.find("2 rows written, 1 not written, 1 not reached"), std::string::npos)
        << saida.texto;
    EXPECT_NE(saida.texto.find("an error stopped the run at row 3"), std::string::npos);
    const std::string temp = conteudo(home.path() + "ListaCalculo/CalcTemp.xml");
    EXPECT_EQ(contar(temp, "Calculado=\""), 3) << temp;
    EXPECT_NE(temp.find("Codigo=\"1000013\""), std::string::npos) << temp;
    EXPECT_EQ(linhas("Select Lambre2 From Produtos Where Codigo In (1000002, 1000006, 1000013) "
                     "Order By Codigo"),
              "6290;30;34,9");
    EXPECT_EQ(linhas("Select Count(*) From Calculo Where Codigo = 1000006"), "0");
}

TEST_F(CalcLote, ADatabaseConversionErrorAtTheFirstRowIsPrintedBesideItWithTheReport) {
    // The database's own conversion error on the flag's write, as a flag changed after the list
    // was read would meet it.
    runCommitted(home.location("LAMBRE"),
                 "Create Trigger flag_convertido For N_Promocao Before Insert Or Update As "
                 "Begin New.Flag1 = Cast(Trim('x ') As Integer); End");
    escreverLista("conversao.xml", {{1000006, 30}, {1000013, 45}});
    dataset::ClientDataSet lista(camposLinhaLote());
    abrirLista(home.path() + "conversao.xml", lista);
    lista.first();
    lista.edit();
    lista.setString("Flag1", "3");
    lista.post();
    gravarLista(home.path() + "conversao.xml", lista);
    const Saida saida = rodar("--list conversao.xml");
    ASSERT_EQ(saida.status, 1) << saida.texto;
    const std::string falhou = saida.linha("1000006 ");
    EXPECT_NE(falhou.find("NÃO"), std::string::npos) << saida.texto;
    EXPECT_NE(falhou.find("conversion error from string \"x\""), std::string::npos) << saida.texto;
    EXPECT_TRUE(falhou.ends_with("| Nada do registro 1 foi gravado antes do erro.")) << saida.texto;
    EXPECT_EQ(saida.texto.find("transaction is not active"), std::string::npos) << saida.texto;
    EXPECT_NE(saida.texto.find("0 rows written, 1 not written, 1 not reached"), std::string::npos)
        << saida.texto;
}

TEST_F(CalcLote, AFailedImportPrintsTheRowsItAddedBeforeItsError) {
    // The demo's column layout: code, store, flag 1, class, 30-day price.
    std::ofstream(home.path() + "erro.csv") << "Código;Loja;Flag 1;ABC;Preço\n"
                                               "1000001;LAMBRE;;A;1.549,00\n"
                                               "1000005;LAMBRE;;;doze\n"
                                               "1000010;LAMBRE;;;389,90\n";
    const std::string precos = "Select Lambre2 From Produtos Order By Codigo";
    const std::string antes = linhas(precos);
    for (const std::string opcao : {"", " --dry-run"}) {
        const Saida saida = rodar("--workbook erro.csv" + opcao);
        EXPECT_EQ(saida.status, 1) << saida.texto;
        EXPECT_NE(saida.texto.find("rows the import added before its error:\n"), std::string::npos)
            << saida.texto;
        EXPECT_NE(saida.linha("1000001 ").find("LAMBRE  - 1.549,00 - - - -  ABC=A"),
                  std::string::npos)
            << saida.texto;
        EXPECT_EQ(saida.linha("1000010 "), "") << saida.texto;
        EXPECT_NE(saida.linha("message: Erro: 'doze' is not a valid floating point value "
                              "(célula E3)"),
                  "")
            << saida.texto;
    }
    EXPECT_NE(rodar("--workbook erro.csv").texto.find("0 rows written, 0 not written, "),
              std::string::npos);
    EXPECT_EQ(linhas(precos), antes);
}

TEST_F(CalcLote, BadArgumentsEndWithStatusTwoBeforeAnythingRuns) {
    std::filesystem::remove(home.path() + "ListaCalculo/CalcTemp.xml");
    const std::vector<std::pair<std::string, std::string>> casos{
        {"--home . --user SYSDBA --list demo-lista.xml", "--store is missing"},
        {"--home . --user SYSDBA --store LAMBRE --list demo-lista.xml --password x",
         "--password is refused"},
        {"--home . --user SYSDBA --store LAMBRE --list nenhuma.xml", "the list nenhuma.xml"},
        {"--home nenhum --user SYSDBA --store LAMBRE --list demo-lista.xml", "is not a folder"},
        {"--home . --user SYSDBA --store XYZ --list demo-lista.xml", "eLojas lists no store XYZ"},
    };
    for (const auto& [argumentos, motivo] : casos) {
        const Saida saida = rodar(argumentos, "");
        EXPECT_EQ(saida.status, 2) << argumentos << "\n" << saida.texto;
        EXPECT_NE(saida.texto.find(motivo), std::string::npos) << saida.texto;
    }
    std::filesystem::remove(home.path() + "config_columns.ini");
    const Saida semColunas = rodar("--workbook demo-lote.xlsx");
    EXPECT_EQ(semColunas.status, 2) << semColunas.texto;
    EXPECT_NE(semColunas.texto.find("config_columns.ini"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(home.path() + "ListaCalculo/CalcTemp.xml"));
}

} // namespace
} // namespace calc::test
