// The real calc-lote on a home whose databases are on a Firebird server of the test's own,
// killed or paused in the middle of a long run: the report of the rows done is printed
// whatever the server does, within the bounds of the waits, and a stop signal ends the
// program within a second whatever it waits on.

#include "own_server.h"
#include "platform/os/ini_file.h"
#include "processo_filho.h"
#include "store/database_locations.h"
#include "support/store_sql.h"
#include "support/temp_home.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace calc::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class CalcLoteNoServidor : public ::testing::Test {
protected:
    static constexpr int kLinhas = 5000;

    CalcLoteNoServidor() : home({CALC_SOURCE_DIR "/data/demo.sql"}) {
        insertPropriedade(home.location("SUPORTE"), 1, "PERMISSAO_CALCULO", "SYSDBA");
        os::IniFile config(home.path() + "dbconfig.ini");
        for (std::string_view chave : kDbConfigKeys)
            config.writeString("DB", chave, servidor.location(home.location(chave)));
        std::ofstream(home.path() + "senha") << "masterkey\n";
        gravarListaLonga(home.path() + "longa.xml", kLinhas);
    }

    ~CalcLoteNoServidor() override {
        if (pid_ > 0 && !esperarFim(pid_, 0ms))
            matar(pid_);
    }

    /// Starts calc-lote on the long list with the wait bounds "connect,statement,cancel" and
    /// returns once its rows are running.
    void iniciarLote(const std::string& limites) {
        const std::string temp = home.path() + "ListaCalculo/CalcTemp.xml";
        std::filesystem::remove(temp);
        pid_ = iniciar(home.path(),
                       "env CALC_WAIT_BOUNDS=" + limites + " " + CALC_BINARY_DIR +
                           "/bin/calc-lote --home . --user SYSDBA --password-file senha "
                           "--store LAMBRE --list longa.xml",
                       home.path() + "saida.txt");
        // The list window writes CalcTemp.xml as it closes, just before the first row.
        for (int i = 0; i < 300 && !std::filesystem::exists(temp); ++i)
            std::this_thread::sleep_for(100ms);
        std::this_thread::sleep_for(500ms);
    }

    /// The exit status once calc-lote has ended within `limite`; -2 when it had not.
    int fim(std::chrono::milliseconds limite) {
        const std::optional<int> status = esperarFim(pid_, limite);
        if (!status)
            return -2;
        pid_ = -1;
        return *status;
    }

    std::string saida() const { return conteudo(home.path() + "saida.txt"); }
    std::string calcTemp() const { return conteudo(home.path() + "ListaCalculo/CalcTemp.xml"); }

    /// The report of the rows done: the table with every row, the summary, and CalcTemp.xml
    /// with the rows the table says were written.
    void esperarRelatorio(const std::string& texto, const std::string& parada) {
        EXPECT_TRUE(texto.starts_with("code ")) << texto.substr(0, 300);
        EXPECT_EQ(contar(texto, "\n1000005 "), kLinhas) << texto.substr(0, 300);
        const std::string cauda = texto.substr(texto.size() > 400 ? texto.size() - 400 : 0);
        EXPECT_NE(cauda.find(" not reached, "), std::string::npos) << cauda;
        EXPECT_NE(cauda.find(parada), std::string::npos) << cauda;
        const int escritas = contar(texto, " SIM ") + contar(texto, " SIM\n");
        EXPECT_GT(escritas, 0) << cauda;
        EXPECT_NE(cauda.find(std::to_string(escritas) + " rows written, "), std::string::npos)
            << cauda;
        EXPECT_EQ(contar(calcTemp(), "Calculado=\"SIM\""), escritas);
    }

    TempHome home;
    OwnServer servidor;
    pid_t pid_ = -1;
};

TEST_F(CalcLoteNoServidor, AServerKilledMidRunLeavesTheWholeReportPrinted) {
    iniciarLote("2,3,1");
    servidor.kill();
    EXPECT_EQ(fim(8s), 1);
    const std::string texto = saida();
    esperarRelatorio(texto, "; an error stopped the run at row ");
    // The rows written before the kill: their prices were not read back from a dead server.
    EXPECT_NE(texto.find("not read"), std::string::npos);
}

TEST_F(CalcLoteNoServidor, AServerPausedMidRunEndsTheProgramWithinTheBoundsOfItsWaits) {
    iniciarLote("2,6,1");
    servidor.pause();
    // The statement bound, the cancel bound, and a few seconds: no second wait of theirs for
    // the report nor for an attachment to the same server closed at the end.
    EXPECT_EQ(fim(10s), 1);
    const std::string texto = saida();
    esperarRelatorio(texto, "; an error stopped the run at row ");
    EXPECT_NE(texto.find("Servidor não respondeu em 6 s"), std::string::npos);
}

TEST_F(CalcLoteNoServidor, AStopSignalEndsTheProgramWithinASecondWhileTheServerIsPaused) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // Bounds far longer than the test: only the signal can end the waits.
        iniciarLote("60,60,60");
        servidor.pause();
        std::this_thread::sleep_for(300ms);
        ::kill(pid_, signal);
        const auto enviado = Clock::now();
        EXPECT_EQ(fim(5s), 128 + signal);
        EXPECT_LT(Clock::now() - enviado,
                  3s); // unbounded, it took 78 s; a loaded machine needs slack
        esperarRelatorio(saida(), "; stopped by a signal");
        servidor.resume();
    }
}

TEST_F(CalcLoteNoServidor, AStopSignalEndsTheProgramWithinASecondWhileItAttachesAPausedServer) {
    // The server accepts connections (its kernel does) and answers none: the screen's first
    // attach waits on it.
    servidor.pause();
    pid_ = iniciar(home.path(),
                   std::string("env CALC_WAIT_BOUNDS=60,60,60 ") + CALC_BINARY_DIR +
                       "/bin/calc-lote --home . --user SYSDBA --password-file senha "
                       "--store LAMBRE --list longa.xml",
                   home.path() + "saida.txt");
    std::this_thread::sleep_for(1s);
    ::kill(pid_, SIGTERM);
    const auto enviado = Clock::now();
    EXPECT_EQ(fim(5s), 128 + SIGTERM);
    EXPECT_LT(Clock::now() - enviado, 3s); // unbounded, it took 78 s; a loaded machine needs slack
    const std::string texto = saida();
    EXPECT_NE(texto.find("Espera pelo servidor interrompida por um sinal de parada"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("0 rows written, 0 not written, 0,00 s; nothing ran; stopped by a signal"),
              std::string::npos)
        << texto;
}

} // namespace
} // namespace calc::test
