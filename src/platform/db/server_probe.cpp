#include "platform/db/server_probe.h"

#include "platform/db/host_lookup.h"
#include "platform/os/stop_signals.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace db {
namespace {

using Clock = std::chrono::steady_clock;

/// Closes a socket at the end of its scope.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

enum class Attempt { Connected, Refused, Silent, Stopped };

/// A stop signal is looked for this often while a connection is on its way.
constexpr auto kTick = std::chrono::milliseconds(100);

/// Connected, or refused (the host answered), once the connection on its way has ended.
Attempt ended(const Socket& socket) {
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return Attempt::Refused;
    return Attempt::Connected;
}

Attempt tryAddress(const addrinfo& address, Clock::time_point deadline) {
    Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                           address.ai_protocol));
    if (socket.fd() < 0)
        return Attempt::Refused; // nothing to wait for: the client will say why
    if (::connect(socket.fd(), address.ai_addr, address.ai_addrlen) == 0)
        return Attempt::Connected;
    if (errno != EINPROGRESS)
        return Attempt::Refused;
    pollfd waiting{.fd = socket.fd(), .events = POLLOUT, .revents = 0};
    for (;;) {
        if (os::stopSignal() != 0)
            return Attempt::Stopped;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return Attempt::Silent;
        const int ready = ::poll(&waiting, 1, static_cast<int>(std::min(left, kTick).count()));
        if (ready > 0)
            return ended(socket);
        if (ready < 0 && errno != EINTR)
            return Attempt::Refused;
    }
}

/// The numeric form of an address.
std::string numeric(const addrinfo& address) {
    char host[NI_MAXHOST] = {};
    if (::getnameinfo(address.ai_addr, address.ai_addrlen, host, sizeof host, nullptr, 0,
                      NI_NUMERICHOST) != 0)
        return "";
    return host;
}

} // namespace

ServerProbe probeServer(const ServerAddress& server, int defaultPort,
                        std::chrono::milliseconds bound) {
    using Outcome = ServerProbe::Outcome;
    const Clock::time_point deadline = Clock::now() + bound;
    const std::string port = server.port.empty() ? std::to_string(defaultPort) : server.port;
    const HostLookup lookup = lookUpHost(server.host, port, deadline);
    switch (lookup.outcome) {
    case LookupOutcome::Failed:
        return {Outcome::Answered, ""};
    case LookupOutcome::NoAnswer:
        return {Outcome::NameNotResolved, ""};
    case LookupOutcome::Stopped:
        return {Outcome::Stopped, ""};
    case LookupOutcome::Found:
        break;
    }
    // The first address that takes the connection is the client's; when every one that
    // answered refused it, the client tries them itself and says so.
    bool refused = false;
    for (const addrinfo* address = lookup.addresses.get(); address != nullptr;
         address = address->ai_next) {
        switch (tryAddress(*address, deadline)) {
        case Attempt::Connected:
            return {Outcome::Answered, numeric(*address)};
        case Attempt::Refused:
            refused = true;
            break;
        case Attempt::Stopped:
            return {Outcome::Stopped, ""};
        case Attempt::Silent:
            break;
        }
    }
    return {refused ? Outcome::Answered : Outcome::Silent, ""};
}

} // namespace db
