/*
 * Finds out within a time limit whether a host reacts on a TCP port. serverAnswers resolves the
 * name and hands its addresses one by one to tryAddress until one answers; they share a single
 * deadline, so a later address gets only the time left.
 */
#include "platform/db/server_probe.h"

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

enum class Attempt { Answered, Silent };

Attempt tryAddress(const addrinfo& address, Clock::time_point deadline) {
    // A non-blocking socket lets connect return at once with EINPROGRESS, so that poll can do the
    // waiting with a limit.
    Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                           address.ai_protocol));
    if (socket.fd() < 0)
        return Attempt::Answered; // nothing to wait for: the client will say why
    if (::connect(socket.fd(), address.ai_addr, address.ai_addrlen) == 0 || errno != EINPROGRESS)
        return Attempt::Answered;
    pollfd waiting{.fd = socket.fd(), .events = POLLOUT, .revents = 0};
    for (;;) {
        // Worked out anew in each round because a signal can interrupt poll: with 500 ms given and
        // 200 used, the next wait is 300. Less than a full millisecond rounds down to 0 and ends
        // the wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return Attempt::Silent;
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return Attempt::Answered; // connected or refused: either way the host answered
        if (ready < 0 && errno != EINTR)
            return Attempt::Answered;
    }
}

} // namespace

bool serverAnswers(const ServerAddress& server, int defaultPort, std::chrono::milliseconds bound) {
    const Clock::time_point deadline = Clock::now() + bound;
    const std::string port = server.port.empty() ? std::to_string(defaultPort) : server.port;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(server.host.c_str(), port.c_str(), &hints, &found) != 0)
        return true;
    bool answered = false;
    for (addrinfo* address = found; address != nullptr && !answered; address = address->ai_next)
        answered = tryAddress(*address, deadline) == Attempt::Answered;
    ::freeaddrinfo(found);
    return answered;
}

} // namespace db
