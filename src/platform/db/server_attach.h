#pragma once

// An attach to a server that a stop signal can end, and what a program must know of it as it
// ends.

#include <optional>
#include <string>
#include <vector>

namespace Firebird {
class IAttachment;
}

namespace db {

/// Attaches the server's database `location` with the parameter block `dpb` on a thread of
/// its own and waits for it, so that a stop signal (os::stopSignal) ends the wait on a server
/// that accepted the connection but does not answer, which the client library would wait on
/// until its connect timeout. Nothing when the signal came first: the attach is given up and
/// what it brings is closed on its thread. Throws Firebird::FbException as the client does.
std::optional<Firebird::IAttachment*> attachServer(const std::string& location,
                                                   std::vector<unsigned char> dpb);

/// True once an attach was given up and may still be running: the client library's shutdown
/// at the program's end would wait for it.
bool serverAttachGivenUp();

} // namespace db
