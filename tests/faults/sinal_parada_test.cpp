// SIGTERM and SIGINT end calc-script, calc-host and calc-lote cleanly once a database is
// attached (the database client would otherwise keep them running without their connections).

#include "processo_filho.h"
#include "support/store_sql.h"
#include "support/temp_home.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>

namespace calc::test {
namespace {

using namespace std::chrono_literals;

/// True once the process has loaded the database engine: it has attached a database.
bool anexou(pid_t pid) {
    // Lists the files mapped into the process, libraries loaded at run time included. Once the
    // process has ended there is nothing to read and the answer is false.
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libEngine12") != std::string::npos)
            return true;
    return false;
}

/// Sends `signal` once `pronto` holds (checked every 100 ms for 30 s) and 300 ms more; the
/// exit status (-1 when it had to be killed after 60 s).
int sinalizarQuando(pid_t pid, int signal, const std::function<bool()>& pronto) {
    for (int i = 0; i < 300 && !pronto(); ++i)
        std::this_thread::sleep_for(100ms);
    std::this_thread::sleep_for(300ms);
    ::kill(pid, signal);
    if (const std::optional<int> status = esperarFim(pid, 60s))
        return *status;
    matar(pid);
    return -1;
}

/// Sends `signal` once the process has attached a database; as sinalizarQuando.
int sinalizar(pid_t pid, int signal) {
    return sinalizarQuando(pid, signal, [pid] { return anexou(pid); });
}

TEST(SinalDeParada, CalcScriptStopsAfterTheCommandItIsOnAndExitsNonZero) {
    for (const int signal : {SIGTERM, SIGINT}) {
        TempHome home;
        std::ofstream script(home.path() + "longo.calc");
        script << "open SYSDBA\n";
        // A long run of commands, to keep the program busy when the signal arrives.
        for (int i = 0; i < 200000; ++i)
            script << "expect-sql LAMBRE \"select 1 from rdb$database\" 1\n";
        script.close();
        const std::string saida = home.path() + "saida.txt";
        const pid_t pid = iniciar(
            home.path(), std::string(CALC_BINARY_DIR) + "/bin/calc-script --home . " + "longo.calc",
            saida);
        // 143 for SIGTERM (15) and 130 for SIGINT (2).
        EXPECT_EQ(sinalizar(pid, signal), 128 + signal);
        const std::string texto = conteudo(saida);
        EXPECT_NE(texto.find(": stopped by signal " + std::to_string(signal)), std::string::npos)
            << texto.substr(0, 300);
        // The stop is counted as the one failure; the commands done before it must all have
        // passed.
        EXPECT_NE(texto.find(" passed, 1 failed"), std::string::npos) << texto.substr(0, 300);
    }
}

TEST(SinalDeParada, CalcLoteStopsAfterTheRowItIsOnAndWritesWhatWasDone) {
    constexpr int kLinhas = 3000;
    // The last case is a result list run again, every row "SIM" from the run before: the rows
    // the stopped run did not reach lose that mark.
    const std::pair<int, const char*> casos[] = {{SIGTERM, ""}, {SIGINT, ""}, {SIGTERM, "SIM"}};
    for (const auto& [signal, marcaAnterior] : casos) {
        TempHome home({CALC_SOURCE_DIR "/data/demo.sql"});
        insertPropriedade(home.location("SUPORTE"), 1, "PERMISSAO_CALCULO", "SYSDBA");
        gravarListaLonga(home.path() + "longa.xml", kLinhas, marcaAnterior);
        const std::string temp = home.path() + "ListaCalculo/CalcTemp.xml";
        const pid_t pid = iniciar(home.path(),
                                  std::string(CALC_BINARY_DIR) + "/bin/calc-lote --home . --user " +
                                      "SYSDBA --store LAMBRE --list longa.xml",
                                  home.path() + "saida.txt");
        // The list window writes CalcTemp.xml as it closes, just before the first row.
        EXPECT_EQ(sinalizarQuando(pid, signal, [&] { return std::filesystem::exists(temp); }),
                  128 + signal);
        const std::string texto = conteudo(home.path() + "saida.txt");
        EXPECT_NE(texto.find(" not reached, "), std::string::npos) << texto.substr(0, 300);
        EXPECT_NE(texto.find("; stopped by a signal"), std::string::npos);
        const int feitas = contar(conteudo(temp), "Calculado=\"SIM\"");
        EXPECT_GT(feitas, 0);
        EXPECT_LT(feitas, kLinhas);
        EXPECT_NE(texto.find(std::to_string(feitas) + " rows written, 0 not written"),
                  std::string::npos)
            << texto.substr(texto.size() > 300 ? texto.size() - 300 : 0);
    }
}

#ifdef CALC_HOST_PROGRAM
TEST(SinalDeParada, CalcHostClosesTheScreenAsItsCloseBoxWould) {
    TempHome home;
    std::filesystem::copy_file(CALC_HOST_PROGRAM, home.path() + "calc-host");
    std::filesystem::copy_file(CALC_PLUGIN_LIBRARY, home.path() + "libcalculos.so");
    std::ofstream(home.path() + "senha") << "masterkey\n";
    const pid_t pid = iniciar(home.path(),
                              "env QT_QPA_PLATFORM=offscreen ./calc-host --user SYSDBA "
                              "--password-file senha --open",
                              home.path() + "saida.txt");
    EXPECT_EQ(sinalizar(pid, SIGTERM), 128 + SIGTERM) << conteudo(home.path() + "saida.txt");
    EXPECT_FALSE(std::filesystem::exists(home.path() + "KVLError.log"));
}
#endif

} // namespace
} // namespace calc::test
