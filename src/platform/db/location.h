#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace db {

/// The server a database location names.
struct ServerAddress {
    std::string host;           ///< name or address, without the brackets of an IPv6 address
    std::string port;           ///< port number or service name; empty for the client's default
    std::size_t hostOffset = 0; ///< where the host stands in the location
};

/// The server of `location` as the client reads it: "host:/path", "host/port:/path",
/// "[::1]:/path", "inet://host:port/path" (also inet4://, inet6://). Nothing for a location
/// without a host ("/path/loja.fdb", "loja.fdb", "", a path starting with "/" or "." even
/// when a ':' follows), which the embedded engine opens.
std::optional<ServerAddress> serverOf(std::string_view location);

/// `location` (whose server is `server`, as serverOf read it) with its host replaced by the
/// numeric `address`, in brackets when it is an IPv6 address written without them: the same
/// server and database, reached without looking the name up again.
std::string withAddress(std::string_view location, const ServerAddress& server,
                        const std::string& address);

} // namespace db
