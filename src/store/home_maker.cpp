/*
 * Builds a folder of databases from two templates, writes the dbconfig.ini that points at them,
 * and runs SQL files on the store databases. The order matters: scripts need the copied files, and
 * the configuration is written only after every copy has succeeded. A failing script stops the
 * run, leaving the copies and the configuration in place.
 */
#include "store/home_maker.h"

#include "platform/db/database.h"
#include "platform/db/script.h"
#include "platform/error.h"
#include "platform/os/text_file.h"
#include "store/database_locations.h"
#include "store/store_registry.h"

#include <cctype>
#include <filesystem>

namespace calc {
namespace {

namespace fs = std::filesystem;

void copyTemplate(const fs::path& from, const fs::path& to) {
    try {
        // Running again on the same home replaces its databases, and their data is lost.
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    } catch (const fs::filesystem_error& error) {
        throw platform::Error("EFCreateError", "Cannot copy the template \"" + from.string() +
                                                   "\" to \"" + to.string() +
                                                   "\": " + error.code().message());
    }
}

void runSqlFile(const std::string& database, const std::string& sqlFile,
                const std::string& script) {
    db::Database connection;
    connection.setDatabaseName(database);
    connection.setLogin("SYSDBA", "");
    connection.connect();
    try {
        db::runScript(connection, script);
    } catch (const platform::Error& error) {
        // Keeps the original class name, so callers can still tell errors apart, and adds which
        // file failed on which database.
        throw platform::Error(error.className(), sqlFile + " on " + database + ": " + error.what());
    }
}

} // namespace

std::string homeDatabase(std::string_view home, std::string_view key) {
    std::string name(key);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Key KT-OSVEL in home /tmp/casa gives /tmp/casa/kt-osvel.fdb.
    return (fs::absolute(fs::path(home)) / (name + ".fdb")).string();
}

void makeHome(const std::string& templates, const std::string& home,
              const std::vector<std::string>& sqlFiles, const std::string& server) {
    std::error_code failed;
    // A folder that already exists is not an error here.
    fs::create_directories(home, failed);
    if (failed)
        throw platform::Error("EFCreateError",
                              "Cannot create the folder \"" + home + "\": " + failed.message());

    std::string config = "[DB]\n";
    for (std::string_view key : kDbConfigKeys) {
        std::string file = homeDatabase(home, key);
        copyTemplate(fs::path(templates) / (key == kSupportConfigKey ? "suporte.fdb" : "loja.fdb"),
                     file);
        // With server "srv" the line reads KTV-1=srv: followed by the absolute path; without one,
        // just the path.
        config += std::string(key) + "=" + (server.empty() ? file : server + ":" + file) + "\n";
    }
    os::writeTextFile((fs::path(home) / "dbconfig.ini").string(), config);

    for (const std::string& sqlFile : sqlFiles) {
        std::string script = os::readTextFile(sqlFile);
        // Each script runs on all the stores before the next file is read, connecting by plain
        // file path even when a server is given.
        for (std::string_view key : kDbConfigKeys)
            if (key != kSupportConfigKey)
                runSqlFile(homeDatabase(home, key), sqlFile, script);
    }
}

} // namespace calc
