/*
 * Splits a script and runs its statements in order through one query and transaction; an exception
 * leaves before the commit at the end.
 */
#include "platform/db/script.h"

#include "platform/db/query.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"

namespace db {

void runScript(Database& database, std::string_view script) {
    Transaction transaction(database);
    Query query(database, transaction);
    transaction.start();
    for (const std::string& statement : splitStatements(script)) {
        query.setSql(statement);
        query.exec();
    }
    transaction.commit();
}

} // namespace db
