/*
 * Tells a lost connection from other failures; exceptions other than DatabaseError yield false.
 */
#include "platform/db/database_error.h"

namespace db {

bool isConnectionLost(const std::exception& error) {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    return database != nullptr && database->connectionLost();
}

} // namespace db
