#pragma once

// Internal to platform/db: reaching a server's port before the client library tries it.

#include "platform/db/location.h"

#include <chrono>

namespace db {

/// Whether a TCP connection to the server's port (`defaultPort` when the address names none)
/// opens within `bound`; the connection is closed at once. False only when no address of the
/// host answered in time: a refused connection or a name that does not resolve count as an
/// answer, the client library then reports them in its own words.
bool serverAnswers(const ServerAddress& server, int defaultPort, std::chrono::milliseconds bound);

} // namespace db
