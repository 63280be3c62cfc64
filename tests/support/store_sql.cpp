#include "support/store_sql.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/value.h"

namespace calc::test {

void connectAsSysdba(db::Database& database, const std::string& location) {
    database.setDatabaseName(location);
    database.setLogin("SYSDBA", "");
    database.connect();
}

std::string rowsOf(db::Database& database, const std::string& sql) {
    db::Transaction reader(database);
    db::Query query(database, reader);
    query.setSql(sql);
    query.open();
    std::string text;
    for (; !query.eof(); query.next()) {
        if (!text.empty())
            text += ';';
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

} // namespace calc::test
