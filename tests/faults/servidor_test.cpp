// A server that stops answering: the connect and the statements give up at their bounds, the
// clerk gets the error box instead of a frozen screen, and the screen works again once the
// server is back. Each test starts and stops its own server or socket on 127.0.0.1.

#include "platform/db/commit_journal.h"
#include "platform/db/database.h"
#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "store/error_handler.h"
#include "support/store_sql.h"
#include "support/temp_home.h"
#include "tela_no_servidor.h"

#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace calc::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A socket on 127.0.0.1 that listens and never answers; with `full` its queue is filled, so
/// that a new connection gets no answer at all (its SYN is dropped).
class SilentListener {
public:
    explicit SilentListener(bool full) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(fd_, full ? 0 : 8);
        for (int i = 0; full && i < 2; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
            fillers_[i] = filler;
        }
        std::this_thread::sleep_for(200ms);
    }
    ~SilentListener() {
        for (int filler : fillers_)
            if (filler >= 0)
                ::close(filler);
        ::close(fd_);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    int fillers_[2] = {-1, -1};
};

TEST(LimiteDeConexao, AnAddressThatDoesNotAnswerGivesUpAtTheConnectBound) {
    const BoundsForTest bounds({.connect = 2s, .statement = 2s, .cancel = 1s});
    for (const bool full : {true, false}) {
        const SilentListener listener(full);
        db::Database database;
        database.setDatabaseName("127.0.0.1/" + std::to_string(listener.port()) +
                                 ":/dados/loja.fdb");
        database.setLogin("SYSDBA", "masterkey");
        const auto start = Clock::now();
        try {
            database.connect();
            ADD_FAILURE() << "connected to a silent socket";
        } catch (const platform::Error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("Servidor não respondeu em 2 s"))
                << error.what();
        }
        // Far below the two minutes the system waits by itself.
        EXPECT_LT(Clock::now() - start, 15s) << (full ? "no answer" : "accepted, then silent");
        EXPECT_FALSE(database.connected());
    }
}

class ServidorParado : public TelaNoServidor {
protected:
    ServidorParado()
        : TelaNoServidor({.direitos = {"PERMISSAO_CALCULO"}},
                         {.connect = 5s, .statement = 2s, .cancel = 1s}) {
        executar("LAMBRE",
                 "Insert Into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Classe, Filo, "
                 "Fabricante, Lambre1, Lambre2, CST_ICMS, CST_PIS, Calc_Auto) Values (1000100, "
                 "1000100, 'NR', 'SELIM GEL', 'PECAS', 'B', 'VELO', 90, 99, '00', '01', 'NAO')");
        // From now on every database is reached through the server only.
        abrirNoServidor();
    }

    /// Waits until the server has ended the attachments of the connection the watchdog closed.
    void esperarLimpeza() {
        for (int i = 0; i < 100; ++i) {
            if (noServidor("select count(*) from mon$attachments where mon$attachment_id <> "
                           "current_connection and mon$remote_protocol is not null") == "0")
                return;
            std::this_thread::sleep_for(100ms);
        }
    }
};

TEST_F(ServidorParado, ASaveOnAPausedServerShowsTheBoxAtTheBoundAndTheNextSaveWorks) {
    carregarPelaData(1000100);
    mensagens();
    servidor.pause();
    const auto inicio = Clock::now();
    gravar();
    const auto espera = Clock::now() - inicio;
    servidor.resume();
    const std::vector<std::string> textos = mensagens();
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_TRUE(textos[0].starts_with("Servidor não respondeu em 2 s")) << textos[0];
    EXPECT_TRUE(textos[0].ends_with("\r\r" + std::string(kErrorAdvice))) << textos[0];
    // The statement bound and the cancel bound, not the length of the pause.
    EXPECT_LT(espera, 20s);

    // Back: the same screen saves, on a fresh attachment.
    esperarLimpeza();
    gravar();
    EXPECT_TRUE(mensagens().empty());
    EXPECT_EQ(noServidor("select lambre2 from produtos where codigo = 1000100"), "110");
    EXPECT_EQ(noServidor("select count(*) from calculo where codigo = 1000100"), "1");
}

TEST(NomeDoServidor, AHostNameReachesTheServerAtTheAddressThatTakesTheConnection) {
    // The server listens on 127.0.0.1 alone: of the addresses localhost names (::1 may come
    // first), the client gets the one that took the connection.
    const TempHome home;
    OwnServer servidor;
    db::Database database;
    const std::string local =
        "localhost/" + std::to_string(servidor.port()) + ":" + home.location("LAMBRE");
    connectToOwnServer(database, local);
    EXPECT_EQ(database.databaseName(), local);
    // The same database for the server, reached over IPv4 at the address that answered.
    EXPECT_EQ(rowsOf(database, "Select mon$attachment_name, mon$remote_protocol, "
                               "Substring(mon$remote_address From 1 For 10) From mon$attachments "
                               "Where mon$attachment_id = current_connection"),
              home.location("LAMBRE") + "|TCPv4|127.0.0.1/");
}

TEST(CommitSemResposta, ACommitWhoseAnswerIsLostIsJournaledAsUnconfirmed) {
    const BoundsForTest bounds({.connect = 5s, .statement = 1s, .cancel = 1s});
    const TempHome home({CALC_SOURCE_DIR "/data/demo.sql"});
    OwnServer servidor;
    const std::string lambre = servidor.location(home.location("LAMBRE"));
    db::Database database;
    connectToOwnServer(database, lambre);
    const std::string antes =
        rowsOf(database, "Select Lambre2 From Produtos Where Codigo = 1000005");
    db::Transaction transaction(database);
    db::Query query(database, transaction);
    const db::CommitJournal journal;
    query.setSql("Update Produtos Set Lambre2 = 77 Where Codigo = :Codigo");
    query.setInt("Codigo", 1000005);
    query.exec();
    servidor.pause();
    EXPECT_THROW(transaction.commit(), db::DatabaseError);
    servidor.resume();
    EXPECT_TRUE(journal.committed().empty());
    const std::vector<db::Write> sent{
        {"Produtos", 1000005, "Update Produtos Set Lambre2 = 77 Where Codigo = :Codigo"}};
    EXPECT_EQ(journal.unconfirmed(), sent);

    // The commit was on its way: the server, back, may well have done it.
    db::Database leitor;
    connectToOwnServer(leitor, lambre);
    const std::string depois =
        rowsOf(leitor, "Select Lambre2 From Produtos Where Codigo = 1000005");
    EXPECT_TRUE(depois == "77" || depois == antes) << depois;
}

} // namespace
} // namespace calc::test
