#pragma once

#include <string>
#include <string_view>

namespace db {
class Database;
}

namespace calc {

class DatabaseLocations;

/// Points `database` at `location` and connects, with the login it already has: it is
/// disconnected first, which rolls back its running transactions. Throws the client's error
/// (platform::Error "EIBInterBaseError") when the location cannot be opened; the connection
/// is then left closed, pointing at `location`.
void connectTo(db::Database& database, const std::string& location);

/// The store switch: disconnects, points `database` at the location of the store whose code
/// is exactly `code` (any other text keeps the current name) and connects. Errors as
/// connectTo.
void switchToStore(db::Database& database, const DatabaseLocations& locations,
                   std::string_view code);

/// The module's test for "the connection is on this store": the database's name in lower
/// case equals `location` exactly as configured (so a location written with capitals never
/// matches).
bool namedInLowerCase(const db::Database& database, std::string_view location);

} // namespace calc
