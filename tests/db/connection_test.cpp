/*
 * Checks how connections, transactions and queries depend on one another: a query runs in a
 * transaction and a transaction on a connection, so disconnecting ends the transaction and loses
 * its uncommitted work. The fixture tests begin with a connected database and share its query and
 * transaction, while some add a second connection or transaction to show what each side sees.
 * Failures are compared as text with the error class in front of the message.
 */
#include "db_fixture.h"
#include "platform/error.h"

namespace {

using Connection = StoreDatabase;

TEST_F(Connection, DatabaseNameChangesOnlyWhileDisconnected) {
    std::string lambre = home.location("LAMBRE");
    EXPECT_NO_THROW(database.setDatabaseName(lambre)); // the same name is fine
    // A connected database refuses another name and must keep the old one; only after disconnect
    // does the new name take effect.
    std::string error = errorOf([&] { database.setDatabaseName(home.location("CIRVA")); });
    EXPECT_EQ(error.substr(0, 16), "EIBClientError: ") << error;
    EXPECT_NE(error.find("while connected"), std::string::npos) << error;
    EXPECT_EQ(database.databaseName(), lambre);

    database.disconnect();
    database.setDatabaseName(home.location("CIRVA"));
    database.connect();
    EXPECT_TRUE(database.connected());
    EXPECT_EQ(database.databaseName(), home.location("CIRVA"));
}

TEST(ConnectionErrors, UnopenableLocationNamesItAndNeverThePassword) {
    calc::test::TempHome home;
    std::string missing = home.path() + "nao-existe/loja.fdb";
    // The locations fail in different ways, yet each must give the same error class, quote the
    // location as it was set and leave the object disconnected.
    for (const std::string& location :
         {missing, std::string("127.0.0.1:/nao/existe.fdb"), std::string()}) {
        db::Database database;
        database.setDatabaseName(location);
        database.setLogin("SYSDBA", "Segredo-123");
        std::string error = errorOf([&] { database.connect(); });
        EXPECT_EQ(error.substr(0, 19), "EIBInterBaseError: ") << error;
        EXPECT_NE(error.find("\"" + location + "\""), std::string::npos) << error;
        EXPECT_EQ(error.find("Segredo"), std::string::npos) << error;
        EXPECT_FALSE(database.connected());
    }
}

TEST_F(Connection, HeldRowFailsAtOnceWithDeadlock) {
    query.setSql("insert into produtos (codigo, lambre1) values (1, 10)");
    query.execCommitted();

    // Two separate attachments are needed here, each with its own transaction, so that their
    // updates compete for the same row.
    db::Database other;
    other.setDatabaseName(home.location("LAMBRE"));
    other.connect();
    db::Transaction otherTransaction(other);
    db::Query otherQuery(other, otherTransaction);

    query.setSql("update produtos set lambre1 = :preco where codigo = 1");
    query.setDouble("preco", 11);
    query.exec(); // holds the row until committed

    otherQuery.setSql("update produtos set lambre1 = :preco where codigo = 1");
    otherQuery.setDouble("preco", 12);
    // The second update must fail while the first is still uncommitted. If it waited for the row,
    // this test would hang, since the commit comes later in the same thread.
    std::string error = errorOf([&] { otherQuery.execCommitted(); });
    EXPECT_NE(error.find("deadlock"), std::string::npos) << error;
    EXPECT_NE(error.find("update conflicts with concurrent update"), std::string::npos) << error;

    transaction.commit();
    // The failed attempt needs a new transaction before it is repeated. The statement and its
    // value 12 are still set, so 12 replaces the committed 11.
    otherTransaction.restart();
    otherQuery.execCommitted();
    EXPECT_EQ(rowsOf("select lambre1 from produtos"), "12");
}

TEST_F(Connection, ReadersSeeCommittedRowsWithoutWaiting) {
    db::Transaction reader(database);
    db::Query readerQuery(database, reader);
    readerQuery.setSql("select count(*) as n from produtos");
    readerQuery.open();
    EXPECT_EQ(readerQuery.asInt("n"), 0);

    query.setSql("insert into produtos (codigo) values (1)");
    query.exec();
    // Calling open again runs the query anew, so the count reflects what is committed at that
    // moment.
    readerQuery.open(); // uncommitted row: not seen, no wait
    EXPECT_EQ(readerQuery.asInt("n"), 0);
    transaction.commit();
    readerQuery.open(); // read committed: seen in the same transaction
    EXPECT_EQ(readerQuery.asInt("n"), 1);
}

TEST_F(Connection, UncommittedWorkIsRolledBackByScopeAndByDisconnect) {
    {
        // The query is declared after its transaction and so is destroyed before it. Leaving the
        // block without a commit must roll the insert back.
        db::Transaction scoped(database);
        db::Query insert(database, scoped);
        insert.setSql("insert into produtos (codigo) values (1)");
        insert.exec();
    }
    EXPECT_EQ(rowsOf("select count(*) from produtos"), "0");

    query.setSql("insert into produtos (codigo) values (2)");
    query.exec();
    database.disconnect();
    // Disconnecting ends the fixture's transaction too, and the row with codigo 2 is gone after
    // connecting again.
    EXPECT_FALSE(transaction.active());
    database.connect();
    EXPECT_EQ(rowsOf("select count(*) from produtos"), "0");
}

TEST_F(Connection, RestartCommitsTheRunningTransaction) {
    query.setSql("insert into produtos (codigo) values (3)");
    query.exec();
    // Restart commits first and then begins a new transaction, so the row is kept and the
    // transaction is active afterwards.
    transaction.restart();
    EXPECT_TRUE(transaction.active());
    EXPECT_EQ(rowsOf("select codigo from produtos"), "3");
}

TEST_F(Connection, TransactionMisuseIsRefused) {
    // The order matters: commit and rollback are tried before any start, the second start while
    // one is running, and the last calls after the disconnect.
    EXPECT_NE(errorOf([&] { transaction.commit(); }).find("not active"), std::string::npos);
    EXPECT_NE(errorOf([&] { transaction.rollback(); }).find("not active"), std::string::npos);
    transaction.start();
    EXPECT_NE(errorOf([&] { transaction.start(); }).find("is active"), std::string::npos);
    database.disconnect();
    EXPECT_NE(errorOf([&] { transaction.start(); }).find("not connected"), std::string::npos);
    EXPECT_NE(errorOf([&] {
                  query.setSql("select 1 from rdb$database");
                  query.open();
              }).find("not connected"),
              std::string::npos);
}

TEST_F(Connection, PreparedStatementsSurviveTransactionsAndAreDroppedOnReconnect) {
    query.setSql("select count(*) as n from produtos where codigo_referencia = :r");
    query.setInt("r", 1);
    // The value of r is set once and must outlast each restart, as well as the change of database
    // below.
    for (int round = 0; round < 3; ++round) {
        transaction.restart();
        query.open();
        EXPECT_EQ(query.asInt("n"), 0);
    }
    // A statement prepared on the old attachment would fail on the new one.
    database.disconnect();
    database.setDatabaseName(home.location("SIBELAN"));
    database.connect();
    query.open();
    EXPECT_EQ(query.asInt("n"), 0);
}

TEST_F(Connection, ReconnectingAfterAnErrorStartsFresh) {
    // What the error handler does after a deadlock: disconnect and connect with the same name.
    query.setSql("insert into produtos (codigo) values (4)");
    query.exec();
    database.disconnect();
    database.connect();
    EXPECT_EQ(database.databaseName(), home.location("LAMBRE"));
    // The first insert was never committed and went with the disconnect. The query still holds its
    // text and runs it again, so exactly one 4 is found.
    query.execCommitted();
    EXPECT_EQ(rowsOf("select codigo from produtos"), "4");
}

} // namespace

namespace {

TEST(ConnectionLogin, AUserNameAndPasswordWithAccentsAttach) {
    calc::test::TempHome home;
    db::Database database;
    database.setDatabaseName(home.location("LAMBRE"));
    database.setLogin("JOSÉ", "çenha-ã");
    database.connect();
    // Asking the server for its current user shows that the accented name arrived intact and also
    // comes back intact.
    EXPECT_EQ(calc::test::rowsOf(database, "select current_user from rdb$database"), "JOSÉ");
}

} // namespace
