#pragma once

#include "own_server.h"
#include "platform/db/wait_bounds.h"
#include "support/tela_aberta.h"

#include <string>

namespace db {
class Database;
}

namespace calc::test {

/// Connects `database` to `location` as the SYSDBA of an OwnServer.
void connectToOwnServer(db::Database& database, const std::string& location);

/// Short wait bounds for a test's duration, the defaults again afterwards.
class BoundsForTest {
public:
    explicit BoundsForTest(const db::WaitBounds& bounds) { db::setWaitBounds(bounds); }
    ~BoundsForTest() { db::setWaitBounds({}); }
    BoundsForTest(const BoundsForTest&) = delete;
    BoundsForTest& operator=(const BoundsForTest&) = delete;
};

/// The main screen of a fresh home whose databases are all reached through a Firebird server
/// of the test's own: the home is made (and may be filled through the files) first, then
/// abrirNoServidor points dbconfig.ini at the server and opens the screen on LAMBRE there.
class TelaNoServidor : public TelaAberta {
protected:
    TelaNoServidor(const OpcoesTela& opcoes, const db::WaitBounds& limitesDoTeste);
    /// The screen goes before the server.
    ~TelaNoServidor() override;

    /// Every key of dbconfig.ini names its database through the server, and the screen opens
    /// on LAMBRE there, as SYSDBA.
    void abrirNoServidor();

    /// The clerk's save of the product on the screen with a 30-day price of 110 (the six
    /// prices 100, 110, 115, 120, 125, 130, cost 80), in one event.
    void gravar();

    /// The location of LAMBRE through the server.
    std::string lambreNoServidor() const;

    /// The rows of `sql` on LAMBRE, read through the server on an attachment of their own (as
    /// rowsOf gives them).
    std::string noServidor(const std::string& sql);

    BoundsForTest limites;
    OwnServer servidor;
};

} // namespace calc::test
