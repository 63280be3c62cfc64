#include "db_fixture.h"
#include "platform/error.h"
#include "platform/os/text_file.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// ISC_PASSWORD of the installation's SYSDBA.password file.
std::string serverPassword() {
    const char* file = std::getenv("CALC_FB_PASSWORD_FILE");
    if (!file)
        return {};
    std::string text = os::readTextFile(file);
    size_t at = text.find("ISC_PASSWORD=");
    if (at == std::string::npos)
        return {};
    std::string value = text.substr(at + 13, text.find_first_of("\r\n", at) - at - 13);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

/// The server runs as the firebird user: it must be able to reach and write the file (the
/// folders above the temporary home, /tmp and the like, are open to all).
void shareWithServer(const fs::path& file) {
    fs::permissions(file.parent_path(), fs::perms::others_exec, fs::perm_options::add);
    if (passwd* user = getpwnam("firebird"); user && geteuid() == 0)
        ASSERT_EQ(chown(file.c_str(), user->pw_uid, user->pw_gid), 0);
    else
        fs::permissions(file, fs::perms::others_read | fs::perms::others_write,
                        fs::perm_options::add);
}

class Server : public testing::Test {
protected:
    void SetUp() override {
        const char* host = std::getenv("CALC_FB_SERVER");
        if (!host || !*host)
            GTEST_SKIP() << "CALC_FB_SERVER is not set (scripts/test sets it)";
        shareWithServer(home.location("LAMBRE"));
        location = std::string(host) + ":" + home.location("LAMBRE");
    }

    calc::test::TempHome home;
    std::string location;
};

TEST_F(Server, StatementsRunThroughTheServer) {
    db::Database database;
    database.setDatabaseName(location);
    database.setLogin("SYSDBA", serverPassword());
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
    std::string error = errorOf([&] { database.connect(); });
    EXPECT_EQ(error.substr(0, 19), "EIBInterBaseError: ") << error;
    EXPECT_EQ(error.find("errada-987"), std::string::npos) << error;
    EXPECT_NE(error.find(location), std::string::npos) << error;
}

} // namespace
