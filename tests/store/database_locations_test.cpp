/*
 * Checks how database locations are read from dbconfig.ini, with absent keys filled from
 * dbconfig.defaults.ini in the same folder. The fixture makes a temporary folder the program
 * folder and writes a default for each key; a test then writes its own dbconfig.ini, reads it into
 * one locations object and asks that object by store code, by key or for support. The program
 * folder is shared by the whole process, so it is set before a test and cleared after it.
 */
#include "os/temp_folder.h"
#include "platform/os/program_folder.h"
#include "store/database_locations.h"
#include "store/store_registry.h"

#include <gtest/gtest.h>

namespace {

// A program folder of its own, with the deployment's defaults beside the program.
class DatabaseLocations : public ::testing::Test {
protected:
    void SetUp() override {
        os::setProgramFolder(home.path());
        std::string defaults = "[DB]\r\n";
        for (std::string_view key : calc::kDbConfigKeys)
            defaults += std::string(key) + "=padrao:/" + std::string(key) + ".fdb\r\n";
        home.write("dbconfig.defaults.ini", defaults);
    }
    void TearDown() override { os::setProgramFolder(""); }

    // Must build the same text that SetUp writes: CIRVA gives padrao:/CIRVA.fdb in both.
    static std::string defaultOf(std::string_view key) {
        return "padrao:/" + std::string(key) + ".fdb";
    }

    TempFolder home;
    calc::DatabaseLocations locations;
};

} // namespace

TEST_F(DatabaseLocations, MissingKeysGetExactlyTheirDefaults) {
    // Puts the awkward input in one file: a lower-case section and key, spaces round a name and
    // its value, a comment, a line without "=", control bytes, an empty name and a key under a
    // foreign section.
    home.write("dbconfig.ini", "; lojas\r\n[db]\r\n lambre = srv:/dados/lambre.fdb \r\n"
                               "FERUNDAG=srv:/errado.fdb\r\nMARUCEDA=srv:/dados/maru.fdb\r\n"
                               "lixo sem igual\r\n\x01\x02[\r\n=x\r\nSUPORTE=srv:/suporte.fdb\r\n"
                               "[OUTRA]\r\nCIRVA=srv:/nao.fdb\r\n");
    calc::readDatabaseLocations(locations);

    EXPECT_EQ(locations.ofStore("LAMBRE"), "srv:/dados/lambre.fdb");
    EXPECT_EQ(locations.ofStore("MARUÇEDA"), "srv:/dados/maru.fdb");
    EXPECT_EQ(locations.ofSupport(), "srv:/suporte.fdb");
    // The FERUNDAG line in the file uses the store code as a key, so it sets nothing.
    EXPECT_EQ(locations.ofStore("FERUNDAG"), defaultOf("FERUNDA")); // its key is FERUNDA
    // CIRVA is among the keys checked here, which shows that its line under [OUTRA] was passed
    // over.
    for (std::string_view key : calc::kDbConfigKeys) {
        if (key != "LAMBRE" && key != "MARUCEDA" && key != "SUPORTE") {
            EXPECT_EQ(locations.ofKey(key), defaultOf(key)) << key;
        }
    }
    // An unknown code, or a store code asked for as a key, gives an empty text and no error.
    EXPECT_EQ(locations.ofStore("QUENDAL"), "");
    EXPECT_EQ(locations.ofKey("FERUNDAG"), "");
}

TEST_F(DatabaseLocations, MissingFileLeavesTheLocationsAsTheyWere) {
    // Without dbconfig.ini the defaults file alone fills nothing.
    calc::readDatabaseLocations(locations);
    EXPECT_EQ(locations.ofStore("LAMBRE"), ""); // empty before the first read

    home.write("dbconfig.ini", "[DB]\nLAMBRE=srv:/lambre.fdb\n");
    calc::readDatabaseLocations(locations);
    // With the file gone, the next read must keep the whole earlier result, the values from the
    // file as well as those from the defaults.
    std::filesystem::remove(home.file("dbconfig.ini"));
    calc::readDatabaseLocations(locations);
    EXPECT_EQ(locations.ofStore("LAMBRE"), "srv:/lambre.fdb");
    EXPECT_EQ(locations.ofStore("CIRVA"), defaultOf("CIRVA"));
}

TEST_F(DatabaseLocations, EveryReadStartsAgainFromTheFile) {
    home.write("dbconfig.ini", "[DB]\nLAMBRE=srv:/antes.fdb\n");
    calc::readDatabaseLocations(locations);
    // LAMBRE is no longer in the file, so srv:/antes.fdb must give way to the default instead of
    // surviving from the first read.
    home.write("dbconfig.ini", "[DB]\nCIRVA=srv:/cirva.fdb\n");
    calc::readDatabaseLocations(locations);
    EXPECT_EQ(locations.ofStore("LAMBRE"), defaultOf("LAMBRE"));
    EXPECT_EQ(locations.ofStore("CIRVA"), "srv:/cirva.fdb");
}

TEST_F(DatabaseLocations, WithoutTheDefaultsFileMissingKeysAreEmpty) {
    std::filesystem::remove(home.file("dbconfig.defaults.ini"));
    home.write("dbconfig.ini", "[DB]\nSIBELAN=srv:/sibelan.fdb\n");
    calc::readDatabaseLocations(locations);
    EXPECT_EQ(locations.ofStore("SIBELAN"), "srv:/sibelan.fdb");
    EXPECT_EQ(locations.ofStore("LAMBRE"), "");
    EXPECT_EQ(locations.ofSupport(), "");
}
