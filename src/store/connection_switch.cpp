/*
 * Moves an open database object between the stores' databases and the support database. A store
 * code is turned into a location by storeLocation, and the move itself is done by switchTo. A
 * known store or support database without a location is refused before any move, with a message
 * naming the key to fill in.
 */
#include "store/connection_switch.h"

#include "platform/db/database.h"
#include "platform/error.h"
#include "store/database_locations.h"
#include "store/store_registry.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace calc {

void connectTo(db::Database& database, const std::string& location) {
    database.switchTo(location);
}

std::string missingLocationText(std::string_view what, std::string_view key) {
    return "Banco de dados " + std::string(what) + " não configurado: a chave " + std::string(key) +
           " da seção [DB] de dbconfig.ini falta ou está vazia";
}

namespace {

/// Leaves `database` closed and refuses a database that dbconfig.ini gives no location.
[[noreturn]] void refuseMissing(db::Database& database, std::string_view what,
                                std::string_view key) {
    // Closed without a switchTo, so the object keeps its old name and the next operation cannot
    // write to the previous store by mistake.
    database.disconnect();
    throw platform::Error("EIBClientError", missingLocationText(what, key));
}

/// The location of the store `code`; a store without one is refused.
const std::string& storeLocation(db::Database& database, const DatabaseLocations& locations,
                                 std::string_view code) {
    const std::string& location = locations.ofStore(code);
    // ofStore gives an empty text both for an unknown code and for a store with no location;
    // findStore tells them apart, and only the latter is refused.
    if (const std::optional<Store> store = findStore(code); store && location.empty())
        refuseMissing(database, "da loja " + std::string(store->code), store->configKey);
    return location;
}

} // namespace

void connectToSupport(db::Database& database, const std::string& location) {
    if (location.empty())
        refuseMissing(database, "de suporte", kSupportConfigKey);
    connectTo(database, location);
}

void connectToStore(db::Database& database, const DatabaseLocations& locations,
                    std::string_view code) {
    connectTo(database, storeLocation(database, locations, code));
}

void switchToStore(db::Database& database, const DatabaseLocations& locations,
                   std::string_view code) {
    // An unknown code still goes through switchTo, with the current name, whereas connectToStore
    // would pass an empty location.
    database.switchTo(findStore(code) ? storeLocation(database, locations, code)
                                      : database.databaseName());
}

bool namedInLowerCase(const db::Database& database, std::string_view location) {
    const std::string& name = database.databaseName();
    return std::ranges::equal(name, location, [](char fromName, char fromLocation) {
        return std::tolower(static_cast<unsigned char>(fromName)) == fromLocation;
    });
}

} // namespace calc
