// The real calc-lote on a temporary home with the demo catalogue and the demo batch files:
// a list and a workbook priced, a dry run that previews the run exactly, writes nothing and
// says why workbook lines added nothing, a run stopped by a database error with each message beside
// its row, and the exit status of bad arguments.

#include "batch/linha_lote.h"
#include "batch/lista_arquivos.h"
#include "platform/dataset/client_dataset.h"
#include "platform/db/database.h"
#include "platform/workbook/workbook.h"
#include "support/store_sql.h"
#include "support/temp_home.h"
#include "support/texto_de_arquivo.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace calc::test {
namespace {

/// What a run writes in the store, for "nothing was written".
constexpr const char* kEstadoDaLoja =
    "Select p.Codigo, p.Lambre1, p.Lambre2, p.Lambre6, p.Custo_Saida, p.Quant1, "
    "(Select Count(*) From Calculo), (Select Count(*) From Tabela), "
    "(Select Count(*) From Preco_Anterior), "
    "(Select Cast(List(Produto || Flag1 || Flag_Abc) As Varchar(4000)) From N_Promocao) "
    "From Produtos p Order By p.Codigo";

/// The cells of a printed table line: the texts between runs of two blanks or more.
std::vector<std::string> celulas(const std::string& linha) {
    // Single blanks stay inside a cell, so six prices printed with one blank between them come
    // back as one text. An empty line gives no cells at all.
    std::vector<std::string> partes;
    for (std::size_t at = 0; at < linha.size();) {
        const std::size_t fim = linha.find("  ", at);
        // On the last cell fim is npos, and substr cuts the oversized length down to what is left
        // of the line.
        partes.push_back(linha.substr(at, fim - at));
        if (fim == std::string::npos)
            break;
        // With nothing but blanks left this gives npos, which ends the loop, so trailing blanks
        // add no empty cell. Blank columns vanish the same way: a cell's index depends on which
        // columns before it were filled.
        at = linha.find_first_not_of(' ', fim);
    }
    return partes;
}

// What one command left behind. The status stays -1 when the shell did not exit normally, so no
// expected status can match it by accident.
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

// The test framework builds the fixture anew for each test, so prices, triggers and edited ini
// files of one test never reach the next. Files are named relative to the home, because the
// command is run from inside it.
class CalcLote : public ::testing::Test {
protected:
    CalcLote() : home({CALC_SOURCE_DIR "/data/demo.sql"}) {
        // The two properties carry the same user name that the runs pass with --user. They go in
        // through the files, before any calc-lote process needs the databases.
        const std::string suporte = home.location("SUPORTE");
        insertPropriedade(suporte, 1, "PERMISSAO_CALCULO", "SYSDBA");
        insertPropriedade(suporte, 2, "PERMISSAO_CALCULO_50000", "SYSDBA");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before any command reads it.
        std::ofstream(home.path() + "senha") << "masterkey\n";
        const std::string demo =
            std::string(CALC_BINARY_DIR) + "/bin/calc-make-demo-batch '" + home.path() + "'";
        // A constructor cannot use the ASSERT macros, which return from the function. A failure
        // here is recorded and the test body still runs.
        EXPECT_EQ(std::system(demo.c_str()), 0);
    }

    /// calc-lote run in the home on LAMBRE as SYSDBA with `argumentos` after the store.
    /// `programa` comes before the base: another program that runs calc-lote (a timeout).
    Saida rodar(const std::string& argumentos,
                const std::string& base = "--home . --user SYSDBA --password-file senha "
                                          "--store LAMBRE ",
                const std::string& programa = "") {
        // The change of folder makes "--home .", the password file and the list and report names
        // resolve in the home. `programa` replaces the path of calc-lote altogether, so a caller
        // who gives it must put that path into `base`.
        const std::string comando =
            "cd '" + home.path() + "' && " +
            (programa.empty() ? std::string(CALC_BINARY_DIR) + "/bin/calc-lote " : programa) +
            base + argumentos + " > saida.txt 2>&1";
        // A program killed by a signal under the shell still counts as a normal exit of the shell,
        // with 128 plus the signal number. saida.txt is overwritten by each run, so its text is
        // read right away.
        const int status = std::system(comando.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, conteudo(home.path() + "saida.txt")};
    }

    /// The rows of `sql` on LAMBRE, through an attachment of its own that ends before
    /// calc-lote runs: an embedded database has one process at a time.
    std::string linhas(const std::string& sql) {
        db::Database lambre;
        connectAsSysdba(lambre, home.location("LAMBRE"));
        // The text is built before `lambre` goes out of scope and detaches. Rows are joined by ";"
        // and numbers come with a decimal comma and no trailing zeros, as in "6290;24,9;45".
        return rowsOf(lambre, sql);
    }

    /// A list file in the home: rows of LAMBRE with a code and a 30-day price.
    void escreverLista(const std::string& nome, const std::vector<std::pair<int, double>>& rows) {
        // The records are built with the program's own list fields and writer. Only code,
        // reference, 30-day price and store are set, so such a list has no product names or flags
        // unless a test adds them.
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

    /// Runs `sql` on LAMBRE and commits it, as another program would.
    void executarNaLoja(const std::string& sql) { runCommitted(home.location("LAMBRE"), sql); }

    // path() is joined directly with file names, so it must end in a slash.
    TempHome home;
};

TEST_F(CalcLote, PricesTheDemoListAndPrintsEveryRowWithTheSummary) {
    const Saida saida = rodar("--list demo-lista.xml");
    ASSERT_EQ(saida.status, 0) << saida.texto;
    EXPECT_NE(saida.linha("code ").find("new prices"), std::string::npos) << saida.texto;
    const std::string bicicleta = saida.linha("1000002 ");
    EXPECT_NE(bicicleta.find("BICICLETA ELETRICA 350W ARO 26"), std::string::npos) << bicicleta;
    // The blanks on both sides make this the whole figure, so that 16.290,00 would not pass.
    EXPECT_NE(bicicleta.find(" 6.290,00 "), std::string::npos) << bicicleta;
    EXPECT_NE(bicicleta.find(" SIM"), std::string::npos) << bicicleta;
    EXPECT_NE(saida.texto.find("3 rows written, 0 not written, "), std::string::npos)
        << saida.texto;
    EXPECT_EQ(linhas("Select Lambre2 From Produtos Where Codigo In (1000002, 1000006, 1000013) "
                     "Order By Codigo"),
              "6290;24,9;45");
    // The flags live in N_Promocao and not in Produtos, so they need checks of their own beside
    // the prices.
    EXPECT_EQ(linhas("Select Flag2 From N_Promocao Where Produto = 1000006"), "5");
    EXPECT_EQ(linhas("Select Flag_Abc From N_Promocao Where Produto = 1000013"), "B");
    const std::string temp = conteudo(home.path() + "ListaCalculo/CalcTemp.xml");
    // The run leaves its list in CalcTemp.xml with a Calculado mark on the rows it dealt with;
    // three SIM agree with the three rows written.
    EXPECT_EQ(contar(temp, "Calculado=\"SIM\""), 3) << temp;
}

TEST_F(CalcLote, APreviewKilledOnItsWayLeavesTheStoreAsItWas) {
    std::vector<std::pair<int, double>> grande;
    // The four codes take turns, and prices go from 100 to 108. The same code returns every 4 rows
    // with another price: 1000001 gets 100, then 104, 108 and 103. The number of rows is there to
    // keep the preview busy for longer than the one second it is given.
    for (int i = 0; i < 40000; ++i)
        grande.emplace_back(std::vector{1000001, 1000005, 1000006, 1000010}[i % 4], 100 + i % 9);
    escreverLista("grande.xml", grande);
    const std::string estado = kEstadoDaLoja;
    const std::string antes = linhas(estado);
    // SIGKILL a second into the preview: no handler runs, nothing is rolled back by the program.
    const Saida morta = rodar("--list grande.xml --keep-previous --max-change 0 --dry-run",
                              "-s KILL 1 " + std::string(CALC_BINARY_DIR) +
                                  "/bin/calc-lote --home . --user SYSDBA --password-file senha "
                                  "--store LAMBRE ",
                              "timeout ");
    // timeout reports a KILL as 137. A preview that finished in time would end with 0, and the
    // comparison below would then prove nothing about an interrupted one, so the test stops here.
    ASSERT_EQ(morta.status, 128 + 9) << morta.texto;
    // The engine lets go of the file once the killed process has wholly gone.
    std::string depois;
    // An attachment refused while the file is still held counts as a try. After 100 waits of 100
    // ms, about 10 seconds, the next failure ends the test with the database's message. Produtos
    // has rows, so a successful read is never empty and ends the loop.
    for (int tentativa = 0; depois.empty(); ++tentativa) {
        try {
            depois = linhas(estado);
        } catch (const std::exception& erro) {
            ASSERT_LT(tentativa, 100) << erro.what();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    EXPECT_EQ(depois, antes);
}

TEST_F(CalcLote, TheGuardRefusesRowsMovingTooFarBeforeWritingAndThePreviewFlagsThem) {
    // 1000005 at 66,90 misread a thousand times; 1000006 at 23,90 up 25 %; 1000013 at 34,90
    // down 71 %.
    escreverLista("guarda.xml", {{1000005, 66900}, {1000006, 29.9}, {1000013, 10}});
    // 1000006 is left out because its change stays within the guard and the run below is meant to
    // write it.
    const std::string antes = linhas("Select Codigo, Lambre2 From Produtos Where Codigo In "
                                     "(1000005, 1000013) Order By Codigo");
    // No --max-change is given, so this also checks that a preview flags at 50 % by default.
    const Saida previa = rodar("--list guarda.xml --dry-run");
    ASSERT_EQ(previa.status, 0) << previa.texto;
    EXPECT_NE(previa.texto.find("1 rows would be written, 2 not, 2 flagged"), std::string::npos)
        << previa.texto;
    // The rows come from a list file without product names.
    const std::vector<std::string> mil = celulas(previa.linha("1000005 "));
    // Name, profit and cost are blank on this row and drop out, leaving seven cells. The first
    // price cell is today's six prices, and "-" stands where the new ones would be. The change is
    // 66900 / 66,90 - 1 = 999 times, or 99900 %; the table prints it with a thousands point, the
    // message without one.
    const std::vector<std::string> esperadas{"1000005",
                                             "62,90 66,90 69,90 72,90 64,90 71,39",
                                             "-",
                                             "+99.900,00 %",
                                             "NÃO",
                                             "variação de +99900,00 % no preço de 30 dias, "
                                             "acima de 50 %",
                                             "variação acima de 50 %"};
    EXPECT_EQ(mil, esperadas) << previa.texto;

    const Saida guardada = rodar("--list guarda.xml --max-change 50");
    ASSERT_EQ(guardada.status, 0) << guardada.texto;
    EXPECT_NE(guardada.linha("1000005 ").find("NÃO      variação de +99900,00 %"),
              std::string::npos)
        << guardada.texto;
    // 10 / 34,90 - 1 = -71,35 %: the guard looks at the size of the move, so a fall is refused
    // like a rise.
    EXPECT_NE(guardada.linha("1000013 ").find("NÃO      variação de -71,35 %"), std::string::npos)
        << guardada.texto;
    // 29,90 / 23,90 is a rise of about 25 %, under the limit, so a refused neighbour does not hold
    // this row back.
    EXPECT_NE(guardada.linha("1000006 ").find("  SIM"), std::string::npos) << guardada.texto;
    EXPECT_EQ(linhas("Select Codigo, Lambre2 From Produtos Where Codigo In (1000005, 1000013) "
                     "Order By Codigo"),
              antes);
    // The refusal comes before any write, so no calculation record with the refused price may
    // exist either.
    EXPECT_EQ(linhas("Select Count(*) From Calculo Where Codigo = 1000005 And Vlr_30dd = 66900"),
              "0");

    // 0 turns the guard off.
    escreverLista("mil.xml", {{1000005, 66900}});
    const Saida livre = rodar("--list mil.xml --max-change 0");
    ASSERT_EQ(livre.status, 0) << livre.texto;
    EXPECT_EQ(linhas("Select Lambre2 From Produtos Where Codigo = 1000005"), "66900");
    // Only 0 means no guard. A negative limit or a word is a bad argument with status 2, not
    // another way to turn it off.
    EXPECT_EQ(rodar("--list mil.xml --max-change -1").status, 2);
    EXPECT_EQ(rodar("--list mil.xml --max-change dez").status, 2);
}

TEST_F(CalcLote, RestorePreviousUndoesTheLastRunButTheStock) {
    // 1000001 has copies in every table.
    escreverLista("precos.xml", {{1000001, 1600}, {1000005, 70}, {1000024, 50}});
    // Selecting by Codigo_Referencia brings in the copies of 1000001 as well as the products named
    // in the list, so the comparison covers rows the list never mentions.
    const std::string produtos =
        "Select Codigo, Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Custo_Saida, "
        "Custo_Filial, Preco_Fabrica, Quant1, Cat From Produtos Where Codigo_Referencia In "
        "(1000001, 1000005) Order By Codigo";
    const std::string antes = linhas(produtos);
    // --keep-previous is what stores the old prices; without it the undo below would have nothing
    // to go back to.
    ASSERT_EQ(rodar("--list precos.xml --no-calc --keep-previous").status, 0);
    // 1000006 was never kept.
    escreverLista("sem.xml", {{1000006, 50}});
    // Shows that the run did change these rows; otherwise finding them equal to `antes` at the end
    // would say nothing about the undo.
    ASSERT_NE(linhas(produtos), antes);
    // The stock moves after the run, as sales would move it. The undo must leave this 77 alone
    // while it puts the prices back.
    executarNaLoja("Update Produtos Set Estoque_Atual = 77 Where Codigo = 1000001");

    const Saida previa = rodar("--restore-previous --last --dry-run");
    ASSERT_EQ(previa.status, 0) << previa.texto;
    EXPECT_NE(previa.linha("1000001 ").find("1.600,00"), std::string::npos) << previa.texto;
    EXPECT_NE(previa.texto.find("3 products would be restored, 0 have nothing kept; nothing was "
                                "written to any database"),
              std::string::npos)
        << previa.texto;
    // The preview of the undo has left the new prices in place.
    ASSERT_NE(linhas(produtos), antes);

    const Saida desfeita = rodar("--restore-previous --last");
    ASSERT_EQ(desfeita.status, 0) << desfeita.texto;
    EXPECT_NE(desfeita.texto.find("3 products restored, 0 have nothing kept"), std::string::npos)
        << desfeita.texto;
    EXPECT_EQ(linhas(produtos), antes);
    EXPECT_EQ(linhas("Select Estoque_Atual From Produtos Where Codigo = 1000001"), "77");

    // A product with nothing kept is reported on its own row and is no error, so the status stays
    // 0.
    const Saida nada = rodar("--restore-previous --list sem.xml");
    EXPECT_EQ(nada.status, 0) << nada.texto;
    EXPECT_NE(nada.linha("1000006 ").find("NÃO      nenhum preço anterior guardado"),
              std::string::npos)
        << nada.texto;
    EXPECT_EQ(rodar("--restore-previous --workbook demo-lote.xlsx").status, 2);
    // An option of a run is refused, not ignored: the clerk asked for something the undo
    // does not do.
    const Saida guardar = rodar("--restore-previous --last --keep-previous");
    EXPECT_EQ(guardar.status, 2) << guardar.texto;
    EXPECT_NE(guardar.texto.find("--keep-previous is an option of a run"), std::string::npos)
        << guardar.texto;
    // --last belongs to the undo, just as --keep-previous belongs to a run; each is refused on the
    // other's side.
    EXPECT_EQ(rodar("--list precos.xml --last").status, 2);
}

TEST_F(CalcLote, TheReportFileHoldsTheTableAsNumbersAndTheMovesOfThe30DayPrices) {
    // Both formats are read back through the same openWorkbook, so one set of checks serves for
    // the two. The dry run keeps today's prices the same for the second round.
    for (const char* nome : {"relatorio.xlsx", "relatorio.csv"}) {
        SCOPED_TRACE(nome);
        const Saida saida =
            rodar(std::string("--workbook demo-lote.xlsx --dry-run --report ") + nome);
        ASSERT_EQ(saida.status, 0) << saida.texto;
        EXPECT_NE(saida.texto.find(std::string("report written to ") + nome), std::string::npos);
        const auto livro = workbook::openWorkbook(home.path() + nome);
        const auto tabela = livro->sheet(1);
        EXPECT_EQ(tabela->cell("A", 1), workbook::Cell::ofText("Loja"));
        EXPECT_EQ(tabela->cell("P", 1), workbook::Cell::ofText("Variação %"));
        EXPECT_EQ(tabela->cell("T", 1), workbook::Cell::ofText("Mensagens"));
        EXPECT_EQ(tabela->cell("A", 2), workbook::Cell::ofText("LAMBRE"));
        EXPECT_EQ(tabela->cell("B", 2), workbook::Cell::ofNumber(1000001));
        // Today's 30-day price, the new one, the change, profit and cost, as numbers.
        EXPECT_EQ(tabela->cell("E", 2), workbook::Cell::ofNumber(1499));
        EXPECT_EQ(tabela->cell("K", 2), workbook::Cell::ofNumber(1549));
        // 1549 / 1499 - 1 is 3,3356 %. The tolerance accepts it either rounded to 3,34 or in full.
        EXPECT_NEAR(tabela->cell("P", 2).number(), 3.34, 0.005);
        // Profit is a share of the price and not of the cost: (1549 - 1465,65) / 1549 = 5,38 %.
        // The tight tolerance also shows that the cell holds the value rounded to two decimals.
        EXPECT_NEAR(tabela->cell("Q", 2).number(), 5.38, 1e-9);
        EXPECT_NEAR(tabela->cell("R", 2).number(), 1465.65, 1e-9);
        EXPECT_EQ(tabela->cell("S", 2), workbook::Cell::ofText("SIM"));
        // Products fill rows 2 to 5, and the empty row 6 shows that nothing follows the fourth.
        EXPECT_EQ(tabela->cell("B", 5), workbook::Cell::ofNumber(1000010));
        EXPECT_TRUE(tabela->cell("A", 6).isEmpty());
    }
    // The moves: +3,34 %, +11,22 %, +49,33 % and +27,88 %, counted by band.
    const auto livro = workbook::openWorkbook(home.path() + "relatorio.xlsx");
    const auto bandas = livro->sheet(2);
    // Empty bands are listed with 0 and not left out. 3,34 falls in "0 a 5", 11,22 in "5 a 20",
    // and both 27,88 and 49,33 in "20 a 50", the last just under the 50 % edge.
    const std::vector<std::pair<std::string, double>> contadas{
        {"até -50 %", 0}, {"-50 a -20 %", 0}, {"-20 a -5 %", 0}, {"-5 a 0 %", 0},
        {"0 a 5 %", 1},   {"5 a 20 %", 1},    {"20 a 50 %", 2},  {"acima de 50 %", 0}};
    // The bands start on row 2, so band i stands on row i + 2.
    for (std::size_t i = 0; i < contadas.size(); ++i) {
        EXPECT_EQ(bandas->cell("A", static_cast<int>(i) + 2),
                  workbook::Cell::ofText(contadas[i].first));
        EXPECT_EQ(bandas->cell("B", static_cast<int>(i) + 2),
                  workbook::Cell::ofNumber(contadas[i].second));
    }
    // The ending of the name picks the format, and one that is neither form is a bad argument.
    EXPECT_EQ(rodar("--list demo-lista.xml --report relatorio.txt").status, 2);
}

TEST_F(CalcLote, ManyStoresRunEachStoresRowsOnItsDatabaseAndEndWithTheWorstStatus) {
    // The demo workbook has lines of LAMBRE and one of KTV-1 (1000013).
    const Saida saida = rodar("--workbook demo-lote.xlsx", "--home . --user SYSDBA "
                                                           "--password-file senha --store LAMBRE "
                                                           "--store KTV-1 ");
    ASSERT_EQ(saida.status, 0) << saida.texto;
    EXPECT_NE(saida.texto.find("== LAMBRE\n"), std::string::npos) << saida.texto;
    EXPECT_NE(saida.texto.find("== KTV-1\n"), std::string::npos) << saida.texto;
    // Four rows of LAMBRE and one of KTV-1 make the five.
    EXPECT_NE(saida.texto.find("== all stores: 2 stores, 5 rows written, 0 not\n"),
              std::string::npos)
        << saida.texto;
    // Each line went to its store's database only.
    const auto lambre2 = [&](const std::string& chave) {
        // The attachment lives only for this call, so the file is free again before the next
        // calc-lote run.
        db::Database banco;
        connectAsSysdba(banco, home.location(chave));
        return rowsOf(banco, "Select Lambre2 From Produtos Where Codigo = 1000013");
    };
    // The same product is in both databases. The line's price of 45 reached KTV-1, and LAMBRE
    // still has its own 34,90.
    EXPECT_EQ(lambre2("KTV-1"), "45");
    EXPECT_EQ(lambre2("LAMBRE"), "34,9");
    // A store of the lines of no store of the command is still a line that added nothing.
    EXPECT_EQ(saida.texto.find("another store"), std::string::npos) << saida.texto;

    // A store that cannot be opened ends the command with its status; the others run.
    const std::string config = conteudo(home.path() + "dbconfig.ini");
    const auto at = config.find("KTV-1=");
    // Only the value after "KTV-1=" is exchanged, up to the end of its line; the keys before and
    // after it are put back as they were.
    std::ofstream(home.path() + "dbconfig.ini") << config.substr(0, at) + "KTV-1=" + home.path() +
                                                       "nao-existe.fdb" +
                                                       config.substr(config.find('\n', at));
    // LAMBRE still previews its four rows, yet the command ends with 1: the status is the worst of
    // the stores, not that of the first or the last.
    const Saida falha = rodar("--workbook demo-lote.xlsx --dry-run",
                              "--home . --user SYSDBA --password-file senha --store LAMBRE "
                              "--store KTV-1 ");
    EXPECT_EQ(falha.status, 1) << falha.texto;
    EXPECT_NE(falha.texto.find("4 rows would be written"), std::string::npos) << falha.texto;
    EXPECT_NE(falha.texto.find("not ended well: KTV-1"), std::string::npos) << falha.texto;
    // A store named twice, or one unknown store beside a known one, is a mistake in the command
    // itself and gives status 2, unlike a database that fails to open, which gives 1.
    EXPECT_EQ(rodar("--list demo-lista.xml", "--home . --user SYSDBA --store LAMBRE --store "
                                             "LAMBRE ")
                  .status,
              2);
    EXPECT_EQ(rodar("--list demo-lista.xml", "--home . --user SYSDBA --store LAMBRE --store "
                                             "NENHUMA ")
                  .status,
              2);
}

TEST_F(CalcLote, ImportsThePricesOfTheDemoWorkbookAndPricesThem) {
    const Saida saida = rodar("--workbook demo-lote.xlsx");
    ASSERT_EQ(saida.status, 0) << saida.texto;
    EXPECT_NE(saida.texto.find("4 rows written, 0 not written, "), std::string::npos)
        << saida.texto;
    EXPECT_NE(saida.linha("5000001 ").find(" 1.499,00 "), std::string::npos) << saida.texto;
    EXPECT_NE(saida.linha("6 ").find("not found"), std::string::npos) << saida.texto;
    // The values come in code order: 1549 for 1000001, 99,9 for 1000005, 389,9 for 1000010 and
    // 1499 for 5000001.
    EXPECT_EQ(linhas("Select Lambre2 From Produtos Where Codigo In (1000001, 1000005, 1000010, "
                     "5000001) Order By Codigo"),
              "1549;99,9;389,9;1499");
    EXPECT_EQ(linhas("Select Quant1 From Produtos Where Codigo = 5000001"), "2");
    // Not asked to keep them: the import's question was answered No.
    EXPECT_EQ(linhas("Select Count(*) From Preco_Anterior"), "0");
}

TEST_F(CalcLote, ADryRunPreviewsTheRunExactlyWritesNothingAndSaysWhyLinesAddedNothing) {
    const std::string estado = kEstadoDaLoja;
    const std::string antes = linhas(estado);
    const Saida saida = rodar("--workbook demo-lote.xlsx --keep-previous --dry-run");
    ASSERT_EQ(saida.status, 0) << saida.texto;
    EXPECT_NE(saida.texto.find("preview, mode calculation, guard 50,00 %: 4 rows"),
              std::string::npos)
        << saida.texto;
    EXPECT_NE(saida.linha("5000001 ").find("quantidade,entra na tabela"), std::string::npos)
        << saida.texto;
    // The eighth cell tells what besides the prices the run would write. "preço anterior" is there
    // because of --keep-previous.
    EXPECT_EQ(celulas(saida.linha("1000001 ")).at(7), "flags,ABC,preço anterior") << saida.texto;
    // The prefixes are workbook line, code and store with the padding of the printed columns, so a
    // change of column width breaks them.
    const std::vector<std::pair<std::string, std::string>> porque{
        {"5     1000013  KTV-1 ", "another store"},
        {"6     1000099  LAMBRE", "not found"},
        {"7     1000024  LAMBRE", "no prices nor settings"}};
    for (const auto& [linha, motivo] : porque)
        EXPECT_NE(saida.linha(linha).find(motivo), std::string::npos) << saida.texto;
    EXPECT_NE(saida.texto.find("4 rows would be written, 0 not, 0 flagged; nothing was written "
                               "to any database"),
              std::string::npos)
        << saida.texto;
    // The state query takes in row counts of three tables and the joined flags, so an added record
    // is noticed even when no price moved.
    EXPECT_EQ(linhas(estado), antes);

    // The run then writes what the preview showed: today's prices, then the new ones.
    const Saida run = rodar("--workbook demo-lote.xlsx --keep-previous");
    ASSERT_EQ(run.status, 0) << run.texto;
    for (const char* codigo : {"1000001 ", "5000001 ", "1000005 ", "1000010 "}) {
        const std::vector<std::string> previsto = celulas(saida.linha(codigo));
        const std::vector<std::string> gravado = celulas(run.linha(codigo));
        // The sizes are asserted before the cells are indexed. A preview has nine cells and a run
        // six: the preview adds today's prices, the change and the list of what would be written.
        ASSERT_EQ(previsto.size(), 9u) << saida.texto;
        ASSERT_EQ(gravado.size(), 6u) << run.texto;
        // New prices, profit and cost; "SIM".
        EXPECT_EQ(previsto[3], gravado[2]);
        EXPECT_EQ(previsto[5], gravado[3]);
        EXPECT_EQ(previsto[6], gravado[4]);
        EXPECT_EQ(previsto[8], gravado[5]);
    }

    // The list's form of the store's code is taken for the store of eLojas (MARUÇEDA).
    const Saida outra = rodar("--workbook demo-lote.xlsx --dry-run",
                              "--home . --user SYSDBA --password-file senha --store MARUCEDA ");
    ASSERT_EQ(outra.status, 0) << outra.texto;
    EXPECT_EQ(contar(outra.texto, "another store"), 6) << outra.texto;
}

TEST_F(CalcLote, AnErrorStopsTheRunAtItsRowAndEveryMessageStandsBesideItsRow) {
    // The exception is committed first because the trigger names it.
    runCommitted(home.location("LAMBRE"), "Create Exception recusa_teste 'recusa de teste'");
    runCommitted(home.location("LAMBRE"),
                 "Create Trigger recusa_calculo For Calculo Before Insert Or Update As Begin If "
                 "(New.Codigo = 1000006) Then Exception recusa_teste; End");
    // One row for each outcome, in order: written, product not found, stopped by the trigger, and
    // never reached.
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
    // The message stays off the rows before it.
    EXPECT_EQ(saida.linha("1000002 ").find("recusa"), std::string::npos) << saida.texto;
    EXPECT_EQ(saida.linha("1000013 ").find("SIM"), std::string::npos) << saida.texto;
    // The two written are 1000002 and 1000006, whose prices were already committed; 1000088 is the
    // one not written and 1000013 the one not reached.
    EXPECT_NE(saida.texto.find("2 rows written, 1 not written, 1 not reached"), std::string::npos)
        << saida.texto;
    EXPECT_NE(saida.texto.find("an error stopped the run at row 3"), std::string::npos);
    const std::string temp = conteudo(home.path() + "ListaCalculo/CalcTemp.xml");
    // Only the three rows the run came to carry the mark. The fourth stays in the list without
    // one, so the file shows where the run stopped.
    EXPECT_EQ(contar(temp, "Calculado=\""), 3) << temp;
    EXPECT_NE(temp.find("Codigo=\"1000013\""), std::string::npos) << temp;
    EXPECT_EQ(linhas("Select Lambre2 From Produtos Where Codigo In (1000002, 1000006, 1000013) "
                     "Order By Codigo"),
              "6290;30;34,9");
    // The record the trigger refused is missing although the product has its new price of 30.
    EXPECT_EQ(linhas("Select Count(*) From Calculo Where Codigo = 1000006"), "0");
}

TEST_F(CalcLote, ADatabaseConversionErrorAtTheFirstRowIsPrintedBesideItWithTheReport) {
    // The database's own conversion error on the flag's write, as a flag changed after the list
    // was read would meet it.
    runCommitted(home.location("LAMBRE"),
                 "Create Trigger flag_convertido For N_Promocao Before Insert Or Update As "
                 "Begin New.Flag1 = Cast(Trim('x ') As Integer); End");
    escreverLista("conversao.xml", {{1000006, 30}, {1000013, 45}});
    // escreverLista sets no flags, so the saved list is opened again and the first row gets a
    // Flag1. That makes the run write N_Promocao, where the trigger waits.
    dataset::ClientDataSet lista(camposLinhaLote());
    abrirLista(home.path() + "conversao.xml", lista);
    lista.first();
    lista.edit();
    lista.setString("Flag1", "3");
    // post must come before the list is saved, since it takes the edited values into the record.
    lista.post();
    gravarLista(home.path() + "conversao.xml", lista);
    const Saida saida = rodar("--list conversao.xml");
    ASSERT_EQ(saida.status, 1) << saida.texto;
    const std::string falhou = saida.linha("1000006 ");
    EXPECT_NE(falhou.find("NÃO"), std::string::npos) << saida.texto;
    EXPECT_NE(falhou.find("conversion error from string \"x\""), std::string::npos) << saida.texto;
    // Unlike an error in the calculation record, this one comes before anything of the row was
    // committed, and the message says so.
    EXPECT_TRUE(falhou.ends_with("| Nada do registro 1 foi gravado antes do erro.")) << saida.texto;
    // The first error must be the one shown, not a later complaint about the transaction it ended.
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
    // The import comes before both kinds of run, so a real run and a preview must report its
    // failure alike.
    for (const std::string opcao : {"", " --dry-run"}) {
        const Saida saida = rodar("--workbook erro.csv" + opcao);
        EXPECT_EQ(saida.status, 1) << saida.texto;
        EXPECT_NE(saida.texto.find("rows the import added before its error:\n"), std::string::npos)
            << saida.texto;
        // The dashes are the prices the line did not give; the 30-day price stands second of the
        // six.
        EXPECT_NE(saida.linha("1000001 ").find("LAMBRE  - 1.549,00 - - - -  ABC=A"),
                  std::string::npos)
            << saida.texto;
        // The import stops at the bad line, so the good line after it is never added.
        EXPECT_EQ(saida.linha("1000010 "), "") << saida.texto;
        // Column E is the price and row 3 counts the heading line, so the cell named is the one a
        // clerk finds in the file.
        EXPECT_NE(saida.linha("message: Erro: 'doze' is not a valid floating point value "
                              "(célula E3)"),
                  "")
            << saida.texto;
    }
    // The row added before the error is only shown and not priced, so 1000001 is not counted as
    // written.
    EXPECT_NE(rodar("--workbook erro.csv").texto.find("0 rows written, 0 not written, "),
              std::string::npos);
    EXPECT_EQ(linhas(precos), antes);
}

TEST_F(CalcLote, BadArgumentsEndWithStatusTwoBeforeAnythingRuns) {
    // The file is removed first so that its absence at the end shows that none of these commands
    // got as far as writing it.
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
        // The empty base leaves each case to supply the whole argument list, which is how a
        // missing --store can be tried.
        const Saida saida = rodar(argumentos, "");
        EXPECT_EQ(saida.status, 2) << argumentos << "\n" << saida.texto;
        EXPECT_NE(saida.texto.find(motivo), std::string::npos) << saida.texto;
    }
    // The import takes its column layout from this file. Without it the command is refused as a
    // bad setup with status 2, not as a run that failed with 1.
    std::filesystem::remove(home.path() + "config_columns.ini");
    const Saida semColunas = rodar("--workbook demo-lote.xlsx");
    EXPECT_EQ(semColunas.status, 2) << semColunas.texto;
    EXPECT_NE(semColunas.texto.find("config_columns.ini"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(home.path() + "ListaCalculo/CalcTemp.xml"));
}

} // namespace
} // namespace calc::test
