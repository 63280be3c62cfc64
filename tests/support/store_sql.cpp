/*
 * Runs SQL as SYSDBA on a database given by its location and turns results into text that one
 * comparison can check. runCommitted opens an attachment for the call, while rowsOf reads on the
 * one it is handed. useOneStoreHome prepares files instead and leaves the program folder set when
 * it returns.
 */
#include "support/store_sql.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/value.h"
#include "platform/os/program_folder.h"
#include "platform/os/text_file.h"
#include "store/database_locations.h"

#include <filesystem>

namespace calc::test {

void connectAsSysdba(db::Database& database, const std::string& location) {
    database.setDatabaseName(location);
    database.setLogin("SYSDBA", "");
    database.connect();
}

std::string rowsOf(db::Database& database, const std::string& sql) {
    // A transaction begun for this call sees what others have committed by now, which an older one
    // might not.
    db::Transaction reader(database);
    db::Query query(database, reader);
    query.setSql(sql);
    query.open();
    std::string text;
    for (; !query.eof(); query.next()) {
        if (!text.empty())
            text += ';';
        // The rows (1, null) and (2, a) come out as 1|null;2|a.
        for (int i = 0; i < query.columnCount(); ++i)
            text += (i ? "|" : "") + db::toString(query.value(i), "null", "");
    }
    return text;
}

void runCommitted(const std::string& location, const std::string& sql) {
    db::Database database;
    connectAsSysdba(database, location);
    db::Transaction writer(database);
    db::Query query(database, writer);
    query.setSql(sql);
    query.execCommitted();
}

void insertPropriedade(const std::string& supportLocation, int id, const std::string& nome,
                       const std::string& valor) {
    runCommitted(supportLocation, "Insert Into Propriedade (ID, Nome, Valor) Values (" +
                                      std::to_string(id) + ", '" + nome + "', '" + valor + "')");
}

void useOneStoreHome(const std::string& folder, const std::string& storeLocation) {
    std::filesystem::create_directories(folder);
    // Overwriting lets a repeated run on the same folder start from the template again.
    std::filesystem::copy_file(std::string(CALC_TEMPLATE_DIR) + "/suporte.fdb",
                               folder + "suporte.fdb",
                               std::filesystem::copy_options::overwrite_existing);
    std::string config = "[DB]\n";
    // The store keys share one location, so a write made through one store is seen through the
    // others.
    for (std::string_view key : kDbConfigKeys)
        config += std::string(key) + "=" +
                  (key == "SUPORTE" ? folder + "suporte.fdb" : storeLocation) + "\n";
    os::writeTextFile(folder + "dbconfig.ini", config);
    // Set last, when both files are already in the folder.
    os::setProgramFolder(folder);
}

} // namespace calc::test
