#include "platform/db/location.h"

namespace db {
namespace {

/// "host", "host/port", "[v6]" or "[v6]/port" split into host and port.
ServerAddress splitNode(std::string_view node) {
    ServerAddress address;
    std::string_view host = node;
    if (node.starts_with('[')) {
        // serverOf cuts the node at a colon after the ']', so the bracket is present here.
        const size_t close = node.find(']');
        host = node.substr(1, close - 1);
        node.remove_prefix(close + 1);
        if (node.starts_with('/'))
            address.port = node.substr(1);
    } else if (const size_t slash = node.find('/'); slash != std::string_view::npos) {
        host = node.substr(0, slash);
        address.port = node.substr(slash + 1);
    }
    address.host = host;
    return address;
}

// With an unclosed '[' the slash search starts at npos and finds nothing, so the result is empty.
std::optional<ServerAddress> fromUrl(std::string_view rest) {
    // host[:port]/path, the host possibly in brackets
    const size_t slash = rest.find('/', rest.starts_with('[') ? rest.find(']') : 0);
    if (slash == 0 || slash == std::string_view::npos)
        return std::nullopt;
    std::string_view node = rest.substr(0, slash);
    ServerAddress address;
    const size_t colon = node.rfind(':');
    const size_t close = node.find(']');
    // A colon inside the brackets belongs to the address: "[::1]" gives no port, "[::1]:3051"
    // gives "3051".
    if (colon != std::string_view::npos && (close == std::string_view::npos || colon > close)) {
        address.port = node.substr(colon + 1);
        node = node.substr(0, colon);
    }
    if (node.starts_with('[') && node.ends_with(']'))
        node = node.substr(1, node.size() - 2);
    address.host = node;
    return address;
}

/// The length of the URL scheme `location` opens with; 0 when it has none.
std::size_t schemeLength(std::string_view location) {
    for (std::string_view scheme : {"inet://", "inet4://", "inet6://"})
        if (location.starts_with(scheme))
            return scheme.size();
    return 0;
}

/// The server of a location, without where its host stands.
std::optional<ServerAddress> serverIn(std::string_view location) {
    if (const std::size_t scheme = schemeLength(location); scheme > 0)
        return fromUrl(location.substr(scheme));
    size_t colon;
    if (location.starts_with('[')) {
        const size_t close = location.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        colon = location.find(':', close);
    } else {
        colon = location.find(':');
    }
    if (colon == 0 || colon == std::string_view::npos || colon + 1 == location.size())
        return std::nullopt;
    const std::string_view node = location.substr(0, colon);
    // A path on this system: its ':' belongs to a file name.
    if (node.starts_with('/') || node.starts_with('.'))
        return std::nullopt;
    return splitNode(node);
}

} // namespace

std::optional<ServerAddress> serverOf(std::string_view location) {
    std::optional<ServerAddress> server = serverIn(location);
    if (!server)
        return server;
    // The host opens the location, after the scheme of a URL and an IPv6 address's bracket.
    const std::size_t start = schemeLength(location);
    server->hostOffset = start + (location.substr(start).starts_with('[') ? 1 : 0);
    return server;
}

std::string withAddress(std::string_view location, const ServerAddress& server,
                        const std::string& address) {
    const bool bracketed = server.hostOffset > 0 && location[server.hostOffset - 1] == '[';
    const bool v6 = address.find(':') != std::string::npos;
    std::string replaced(location);
    replaced.replace(server.hostOffset, server.host.size(),
                     v6 && !bracketed ? "[" + address + "]" : address);
    return replaced;
}

} // namespace db
