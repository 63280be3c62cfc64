/*
 * Checks the folder that makeHome lays out, partly through TempHome: dbconfig.ini names the keys
 * in table order, a key has its own database copy, and SQL files run on the store copies but not
 * on the support one. Tests that call makeHome directly use a fixed name under the test temporary
 * folder and remove it themselves, while a TempHome cleans up when it ends.
 */
#include "../db/db_fixture.h"
#include "platform/error.h"
#include "platform/os/text_file.h"
#include "store/database_locations.h"
#include "store/home_maker.h"
#include "store/store_registry.h"

#include <filesystem>
#include <fstream>

namespace {

TEST(Home, DbConfigPointsEveryKeyAtItsOwnCopy) {
    calc::test::TempHome home;
    std::string config = os::readTextFile(home.path() + "dbconfig.ini");
    std::string expected = "[DB]\r\n";
    // The order of kDbConfigKeys is part of the expected text, so reordering that table changes
    // the file.
    for (std::string_view key : calc::kDbConfigKeys)
        expected += std::string(key) + "=" + home.location(key) + "\r\n";
    EXPECT_EQ(config, expected);
    // The file name is the key in lower case: KTV-1 lives in ktv-1.fdb.
    EXPECT_EQ(home.location("KTV-1"), home.path() + "ktv-1.fdb");
    EXPECT_THROW(home.location("FERUNDAG"), std::invalid_argument);
}

TEST(Home, AServerGivesEveryFileThroughIt) {
    std::string home = ::testing::TempDir() + "home_test_server";
    // The server goes before the path in dbconfig.ini, while homeDatabase still gives the plain
    // local path by which the files are looked up.
    calc::makeHome(CALC_TEMPLATE_DIR, home, {}, "127.0.0.1/3051");
    std::string expected = "[DB]\r\n";
    for (std::string_view key : calc::kDbConfigKeys) {
        expected += std::string(key) + "=127.0.0.1/3051:" + calc::homeDatabase(home, key) + "\r\n";
        EXPECT_TRUE(std::filesystem::exists(calc::homeDatabase(home, key))) << key;
    }
    EXPECT_EQ(os::readTextFile(home + "/dbconfig.ini"), expected);
    std::filesystem::remove_all(home);
}

TEST(Home, SqlFilesRunOnEveryStoreCopyOnly) {
    std::string sql = ::testing::TempDir() + "home_test_demo.sql";
    // The semicolon inside the quoted name must not end the statement, and the comment line must
    // not disturb the next one. The stream is a temporary, so the file is closed before makeHome
    // reads it.
    std::ofstream(sql) << "insert into produtos (codigo, codigo_referencia, nome)\n"
                          "  values (1000001, 1000001, 'Bicicleta; aro 29');\n"
                          "-- prices come later\n"
                          "update produtos set lambre1 = 10.5;\n";
    calc::test::TempHome home({sql});
    for (std::string_view key : calc::kDbConfigKeys) {
        db::Database database;
        database.setDatabaseName(home.location(key));
        database.connect();
        db::Transaction transaction(database);
        db::Query query(database, transaction);
        // The support copy is asked for its own table, which must still be empty, and skips the
        // product query.
        if (key == calc::kSupportConfigKey) {
            query.setSql("select count(*) as n from propriedade");
            query.open();
            EXPECT_EQ(query.asInt("n"), 0);
            continue;
        }
        query.setSql("select nome, lambre1 from produtos");
        query.open();
        // asString writes a decimal comma, so the 10.5 of the script reads back as 10,5.
        EXPECT_EQ(query.asString("nome") + "/" + query.asString("lambre1"),
                  "Bicicleta; aro 29/10,5")
            << key;
    }
    std::filesystem::remove(sql);
}

TEST(Home, FailingSqlFileIsNamedAndNothingOfItStays) {
    std::string sql = ::testing::TempDir() + "home_test_bad.sql";
    // The first insert is valid and the second names a table that does not exist, so a count of 0
    // afterwards proves that the first was undone too.
    std::ofstream(sql) << "insert into produtos (codigo) values (1);\n"
                          "insert into nada (codigo) values (1);\n";
    std::string home = ::testing::TempDir() + "home_test_bad_home";
    std::string error = errorOf([&] { calc::makeHome(CALC_TEMPLATE_DIR, home, {sql}); });
    EXPECT_NE(error.find(sql), std::string::npos) << error;
    // Firebird folds unquoted names to upper case, so nada is reported as NADA.
    EXPECT_NE(error.find("NADA"), std::string::npos) << error;

    db::Database database;
    // The failed makeHome leaves its folder behind, which lets the test look into a store copy.
    database.setDatabaseName(calc::homeDatabase(home, "LAMBRE"));
    database.connect();
    db::Transaction transaction(database);
    db::Query query(database, transaction);
    query.setSql("select count(*) as n from produtos");
    query.open();
    EXPECT_EQ(query.asInt("n"), 0);
    // The transaction and query are still in scope, so the attachment is closed by hand before its
    // file is deleted.
    database.disconnect();
    std::filesystem::remove_all(home);
    std::filesystem::remove(sql);
}

TEST(Home, MissingTemplatesAreNamed) {
    std::string home = ::testing::TempDir() + "home_test_no_templates";
    std::string error = errorOf([&] { calc::makeHome("/nao/existe", home); });
    EXPECT_NE(error.find("/nao/existe/suporte.fdb"), std::string::npos) << error;
    // remove_all accepts a folder that is not there, so it does not matter how far makeHome got.
    std::filesystem::remove_all(home);
}

} // namespace
