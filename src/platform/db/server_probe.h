#pragma once

// Internal to platform/db: reaching a server's port before the client library tries it.

#include "platform/db/location.h"

#include <chrono>
#include <string>

namespace db {

/// What a server's host and port did within the bound.
struct ServerProbe {
    enum class Outcome {
        /// An address took the connection (`address`), or every address that answered
        /// refused it, or the resolver said the name is unknown: in the last two the client
        /// library tries the host as written and reports in its own words.
        Answered,
        /// No address of the host answered in time.
        Silent,
        /// The resolver gave no answer for the host's name in time.
        NameNotResolved,
        /// A stop signal came first (os::stopSignal).
        Stopped,
    };
    Outcome outcome = Outcome::Answered;
    /// The numeric address that answered, for the client to connect to without looking the
    /// name up again; empty when the client is to use the host as written.
    std::string address;
};

/// Looks the host up and opens a TCP connection to the server's port (`defaultPort` when
/// the address names none) within `bound` in all; the connection is closed at once.
ServerProbe probeServer(const ServerAddress& server, int defaultPort,
                        std::chrono::milliseconds bound);

} // namespace db
