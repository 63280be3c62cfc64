#pragma once

// Internal to platform/db: a host name looked up within a bound.

#include <chrono>
#include <memory>
#include <netdb.h>
#include <string>

namespace db {

/// How a lookup ended.
enum class LookupOutcome {
    Found,    ///< the addresses are there
    Failed,   ///< the resolver answered: no such name, or another error it gave
    NoAnswer, ///< the resolver did not answer by the deadline
    Stopped,  ///< a stop signal came first (os::stopSignal)
};

struct HostLookup {
    LookupOutcome outcome = LookupOutcome::Failed;
    /// The addresses of a name found (TCP), in the resolver's order.
    std::shared_ptr<const addrinfo> addresses;
};

/// The addresses of `host` for TCP port `port`, looked up by the system's resolver on a
/// thread of its own, waited for until `deadline` or a stop signal: a resolver that does not
/// answer never holds the caller. An abandoned lookup ends on its thread and frees what it
/// found.
HostLookup lookUpHost(const std::string& host, const std::string& port,
                      std::chrono::steady_clock::time_point deadline);

} // namespace db
