#pragma once

#include <string_view>

namespace db {

class Database;

/// Runs the statements of `script` (separated by ";") on a connected database in one
/// transaction, committed after the last; ":Name" outside literals counts as a parameter and
/// fails, so scripts hold plain statements. The first failing statement throws
/// platform::Error ("EIBInterBaseError") and nothing of the script is committed.
void runScript(Database& database, std::string_view script);

} // namespace db
