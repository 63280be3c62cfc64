#pragma once

#include "platform/db/database.h"

#include <string>

namespace calc::test {

/// Points `database` at `location` and attaches as SYSDBA; throws the client's error.
void connectAsSysdba(db::Database& database, const std::string& location);

/// The rows of `sql` read on `database` in a transaction of their own, as text: columns joined
/// by "|", rows by ";", null as "null"; "" when there are no rows.
std::string rowsOf(db::Database& database, const std::string& sql);

/// Runs `sql` on the database at `location` through an attachment of its own and commits it,
/// as another program would.
void runCommitted(const std::string& location, const std::string& sql);

/// Makes `folder` (ending in "/", created when missing) the program folder of a home whose
/// dbconfig.ini points every store at `storeLocation` and SUPORTE at a fresh copy of the
/// template support database in the folder, as the benchmarks run on one generated store.
void useOneStoreHome(const std::string& folder, const std::string& storeLocation);

/// Inserts the row (`id`, `nome`, `valor`) into Propriedade of the support database at
/// `supportLocation`, committed.
void insertPropriedade(const std::string& supportLocation, int id, const std::string& nome,
                       const std::string& valor);

} // namespace calc::test
