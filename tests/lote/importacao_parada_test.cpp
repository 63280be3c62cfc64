// calc-lote while it imports: a tiny .ods whose one line repeats to the last line of a sheet
// takes minutes to import, so the import shows its line on a terminal, and SIGTERM or SIGINT
// does not wait for its end.

#include "support/store_sql.h"
#include "support/temp_home.h"
#include "support/texto_de_arquivo.h"
#include "workbook/zip_writer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace calc::test {
namespace {

/// A header line, then the demo's product 1000001 of LAMBRE with a 30-day price of 19,90 on
/// `vezes` lines after it.
void escreverLinhaRepetida(const std::string& caminho, int vezes) {
    const std::string texto = R"(<table:table-cell office:value-type="string"><text:p>)";
    ::test::writeZip(
        caminho, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                  {"content.xml",
                   R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )"
                   R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
                   R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
                   R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">)"
                   R"(<office:body><office:spreadsheet><table:table><table:table-row>)" +
                       texto + "Código</text:p></table:table-cell></table:table-row>" +
                       R"(<table:table-row table:number-rows-repeated=")" + std::to_string(vezes) +
                       R"("><table:table-cell office:value-type="float" office:value="1000001"/>)" +
                       texto + "LAMBRE</text:p></table:table-cell>" +
                       R"(<table:table-cell office:value-type="float" office:value="19.9"/>)"
                       "</table:table-row></table:table></office:spreadsheet></office:body>"
                       "</office:document-content>"}});
}

/// A home with the demo catalogue, the right to calculate for SYSDBA and the columns of
/// escreverLinhaRepetida's workbook, repetida.ods, whose line repeats `vezes` times.
void prepararCasa(const TempHome& home, int vezes) {
    insertPropriedade(home.location("SUPORTE"), 1, "PERMISSAO_CALCULO", "SYSDBA");
    std::ofstream(home.path() + "config_columns.ini")
        << "[LINHA]\nCabecalho=1\n[ABA]\nAba=1\n[COLUNA]\nCodigo=A\nEmpresa=B\n"
           "[NORMAL]\nPreco2=C\nRegraPrecoCalculo=0\n";
    escreverLinhaRepetida(home.path() + "repetida.ods", vezes);
}

TEST(ImportacaoParada, AStopSignalEndsCalcLoteDuringTheImportWithoutWaitingForItsEnd) {
    for (const int sinal : {SIGTERM, SIGINT}) {
        TempHome home({CALC_SOURCE_DIR "/data/demo.sql"});
        prepararCasa(home, 1048574);
        // The signal a second after the database engine was loaded: the import is under way.
        const std::string comando =
            "cd '" + home.path() + "' && { " + CALC_BINARY_DIR +
            "/bin/calc-lote --home . --user SYSDBA --store LAMBRE --workbook repetida.ods "
            "--dry-run > saida.txt 2>&1 & pid=$!; "
            "while ! grep -q libEngine12 /proc/$pid/maps 2>/dev/null; do sleep 0.1; done; "
            "sleep 1; kill -" +
            std::to_string(sinal) +
            " $pid; date +%s.%N > sinal.txt; wait $pid; echo $? > status.txt; }";
        ASSERT_EQ(std::system(comando.c_str()), 0);
        const auto fim = std::chrono::system_clock::now();
        const double enviado = std::stod(conteudo(home.path() + "sinal.txt"));
        const double segundos =
            std::chrono::duration<double>(fim.time_since_epoch()).count() - enviado;
        EXPECT_EQ(std::stoi(conteudo(home.path() + "status.txt")), 128 + sinal);
        // The import alone would take minutes; what the stop costs is the end of the window.
        EXPECT_LT(segundos, 10) << "the stop waited for the import";
        const std::string saida = conteudo(home.path() + "saida.txt");
        EXPECT_NE(saida.find("Importação interrompida antes da linha "), std::string::npos)
            << saida.substr(0, 500);
    }
}

TEST(ImportacaoParada, OnATerminalTheImportShowsTheLineItHasReached) {
    TempHome home({CALC_SOURCE_DIR "/data/demo.sql"});
    prepararCasa(home, 600);
    // script(1) gives calc-lote a terminal, and puts what it writes there into saida.txt.
    const std::string comando = "cd '" + home.path() + "' && script -qfec \"" + CALC_BINARY_DIR +
                                "/bin/calc-lote --home . --user SYSDBA --store LAMBRE "
                                "--workbook repetida.ods --dry-run\" saida.txt > /dev/null";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    const std::string saida = conteudo(home.path() + "saida.txt");
    for (const char* linha : {"\rImportando linha 2\x1b[K", "\rImportando linha 502\x1b[K"})
        EXPECT_NE(saida.find(linha), std::string::npos) << linha << " in " << saida.substr(0, 300);
    // Cleared before the report.
    EXPECT_NE(saida.find("\r\x1b[Kpreview, mode calculation, guard 50,00 %: 600 rows"),
              std::string::npos)
        << saida.substr(0, 300);
}

} // namespace
} // namespace calc::test
