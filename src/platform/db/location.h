#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace db {

/// The server a database location names.
struct ServerAddress {
    std::string host; ///< name or address, without the brackets of an IPv6 address
    std::string port; ///< port number or service name; empty for the client's default
};

/// The server of `location` as the client reads it: "host:/path", "host/port:/path",
/// "[::1]:/path", "inet://host:port/path" (also inet4://, inet6://). Nothing for a location
/// without a host ("/path/loja.fdb", "loja.fdb", "", a path starting with "/" or "." even
/// when a ':' follows), which the embedded engine opens.
std::optional<ServerAddress> serverOf(std::string_view location);

} // namespace db
