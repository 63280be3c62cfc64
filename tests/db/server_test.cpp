/*
 * Repeats the basic work of a connection through a database server: connecting, writing, reading
 * and disconnecting, and the refusal of a wrong password. SetUp prepares the location that each
 * test connects to and skips the test when no server is named.
 */
#include "db_fixture.h"
#include "platform/error.h"
#include "support/server_access.h"

namespace {

class Server : public testing::Test {
protected:
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so a body that does run
    // finds location filled and the file already shared.
    void SetUp() override {
        const std::string host = calc::test::testServer();
        if (host.empty())
            GTEST_SKIP() << "CALC_FB_SERVER is not set (scripts/test sets it)";
        calc::test::shareWithServer(home.location("LAMBRE"));
        location = host + ":" + home.location("LAMBRE");
    }

    calc::test::TempHome home;
    std::string location;
};

TEST_F(Server, StatementsRunThroughTheServer) {
    db::Database database;
    database.setDatabaseName(location);
    database.setLogin("SYSDBA", calc::test::serverPassword());
    database.connect();
    db::Transaction transaction(database);
    db::Query query(database, transaction);
    query.setSql("update or insert into produtos (codigo, nome, lambre1) "
                 "values (:codigo, :nome, :preco) matching (codigo)");
    query.setInt("codigo", 1000001);
    query.setText("nome", "Câmara MARUÇEDA");
    query.setNull("preco");
    query.execCommitted();

    query.setSql("select nome, lambre1 from produtos where codigo = :codigo");
    query.setInt("codigo", 1000001);
    query.open();
    EXPECT_EQ(query.asString("nome"), "Câmara MARUÇEDA");
    EXPECT_TRUE(query.isNull("lambre1"));
    database.disconnect();
    EXPECT_FALSE(database.connected());
}

TEST_F(Server, WrongPasswordIsRefusedWithoutShowingIt) {
    db::Database database;
    database.setDatabaseName(location);
    database.setLogin("SYSDBA", "errada-987");
    // The message must name the location that was tried and leave out the password.
    std::string error = errorOf([&] { database.connect(); });
    EXPECT_EQ(error.substr(0, 19), "EIBInterBaseError: ") << error;
    EXPECT_EQ(error.find("errada-987"), std::string::npos) << error;
    EXPECT_NE(error.find(location), std::string::npos) << error;
}

} // namespace
