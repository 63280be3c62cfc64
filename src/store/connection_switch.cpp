#include "store/connection_switch.h"

#include "platform/db/database.h"
#include "store/database_locations.h"
#include "store/store_registry.h"

#include <algorithm>
#include <cctype>

namespace calc {

void connectTo(db::Database& database, const std::string& location) {
    database.disconnect();
    database.setDatabaseName(location);
    database.connect();
}

void switchToStore(db::Database& database, const DatabaseLocations& locations,
                   std::string_view code) {
    database.disconnect();
    if (findStore(code))
        database.setDatabaseName(locations.ofStore(code));
    database.connect();
}

bool namedInLowerCase(const db::Database& database, std::string_view location) {
    const std::string& name = database.databaseName();
    return std::ranges::equal(name, location, [](char fromName, char fromLocation) {
        return std::tolower(static_cast<unsigned char>(fromName)) == fromLocation;
    });
}

} // namespace calc
