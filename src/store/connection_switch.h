#pragma once

#include <string>
#include <string_view>

namespace db {
class Database;
}

namespace calc {

class DatabaseLocations;

/// Points `database` at `location` and connects, with the login it already has: its running
/// transactions are rolled back as by a disconnect, and an attachment kept from an earlier
/// visit is taken again (db::Database::switchTo). Throws the client's error (platform::Error
/// "EIBInterBaseError") when the location cannot be opened; the connection is then left
/// closed, pointing at `location`.
void connectTo(db::Database& database, const std::string& location);

/// connectTo the location of the store whose code is exactly `code`; a store without a
/// location is refused as by switchToStore, any other code connects to an empty location.
void connectToStore(db::Database& database, const DatabaseLocations& locations,
                    std::string_view code);

/// connectTo the support database at `location`; an empty one is refused as by
/// switchToStore, naming the key SUPORTE.
void connectToSupport(db::Database& database, const std::string& location);

/// What the clerk reads when dbconfig.ini gives no location: `what` names the database ("da
/// loja FERUNDAG", "de suporte"), `key` its key in section [DB].
std::string missingLocationText(std::string_view what, std::string_view key);
/// The store switch: connectTo the location of the store whose code is exactly `code` (any
/// other text keeps the current name). Errors as connectTo; a store without a location is
/// refused (platform::Error "EIBClientError", missingLocationText) and the connection is left
/// closed on its old name.
void switchToStore(db::Database& database, const DatabaseLocations& locations,
                   std::string_view code);

/// The module's test for "the connection is on this store": the database's name in lower
/// case equals `location` exactly as configured (so a location written with capitals never
/// matches).
bool namedInLowerCase(const db::Database& database, std::string_view location);

} // namespace calc
