/*
 * Relays TCP connections from a loopback port to a target server, holding everything back for a
 * one-way delay, and counts round trips. One thread serves all connections from a poll loop:
 * receive queues what arrives with the time it is due, and flush sends it on once that time has
 * come. The constructor starts the thread only when the listener and the wake pipe exist; the
 * destructor sets quit_, wakes the poll, and joins the thread before it closes them.
 */
#include "support/latency_proxy.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <list>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace calc::test {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("latency proxy: " + what + ": " + std::strerror(errno));
}

// One thread serves every link, so a full or empty socket must return at once instead of blocking
// the others. TCP_NODELAY keeps the kernel from holding small packets back and adding a delay of
// its own.
void setNonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// Returns a connected socket that the caller must close, or -1. The socket is still blocking here,
// so connect gives its final result at once.
int connectTo(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int fd = -1;
    for (addrinfo* at = found; at && fd < 0; at = at->ai_next) {
        fd = ::socket(at->ai_family, at->ai_socktype, at->ai_protocol);
        if (fd >= 0 && ::connect(fd, at->ai_addr, at->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    return fd;
}

/// Bytes read from one side, to be written to the other once due.
struct Chunk {
    Clock::time_point due;
    std::string bytes;
    // send may take only part of the bytes; the next attempt starts from here.
    std::size_t written = 0;
};

/// One direction of a connection: what was read from `from` and waits to go to `to`.
struct Direction {
    int from = -1;
    int to = -1;
    // Kept in order of arrival, and only the front is ever sent, so bytes stay in order even if a
    // later chunk has an earlier due time.
    std::deque<Chunk> queue;
    bool ended = false; ///< `from` has closed its side
    bool shut = false;  ///< `to` was told that nothing more comes
};

// Two sockets seen from both sides: the client's is up.from and down.to, the server's is up.to and
// down.from.
struct Link {
    Direction up;   ///< client to server
    Direction down; ///< server to client
    // Set by bytes from the client, cleared by the first bytes the server sends after them.
    bool awaitingReply = false;

    // One side may close while the other still sends, so the link lives until both directions are
    // shut.
    bool finished() const { return up.shut && down.shut; }
};

/// Writes what is due of `d`; false when the socket is gone.
bool flush(Direction& d, Clock::time_point now) {
    while (!d.queue.empty() && d.queue.front().due <= now) {
        Chunk& chunk = d.queue.front();
        // Without MSG_NOSIGNAL, writing to a socket whose peer has gone would raise SIGPIPE and
        // end the test process.
        const ssize_t n = ::send(d.to, chunk.bytes.data() + chunk.written,
                                 chunk.bytes.size() - chunk.written, MSG_NOSIGNAL);
        // A full socket is no failure: the chunk stays at the front for a later turn.
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        chunk.written += static_cast<std::size_t>(n);
        if (chunk.written < chunk.bytes.size())
            return true; // the rest when the socket takes more
        d.queue.pop_front();
    }
    // The end of the stream is passed on only when the queue is empty, so the delayed last bytes
    // still arrive before it.
    if (d.ended && d.queue.empty() && !d.shut) {
        ::shutdown(d.to, SHUT_WR);
        d.shut = true;
    }
    return true;
}

/// Reads what `d.from` has; false when the socket failed.
bool receive(Direction& d, Clock::time_point due) {
    char buffer[65536];
    const ssize_t n = ::recv(d.from, buffer, sizeof buffer, 0);
    if (n > 0) {
        // One read per turn; whatever exceeds the buffer stays in the socket and makes the next
        // poll return at once.
        d.queue.push_back({due, std::string(buffer, static_cast<std::size_t>(n))});
        return true;
    }
    if (n == 0) {
        d.ended = true;
        return true;
    }
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

} // namespace

LatencyProxy::LatencyProxy(std::string host, int port, std::chrono::microseconds oneWay)
    : host_(std::move(host)), targetPort_(port), oneWay_(oneWay.count()) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0)
        fail("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at 0, so the system picks a free one; getsockname then tells which.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        fail("listen");
    }
    port_ = ntohs(address.sin_port);
    if (::pipe(wake_) != 0) {
        ::close(listener_);
        fail("pipe");
    }
    thread_ = std::thread([this] { run(); });
}

LatencyProxy::~LatencyProxy() {
    quit_ = true;
    const char byte = 0;
    // The poll may be waiting without a time limit, and setting quit_ alone would not end it.
    [[maybe_unused]] const ssize_t n = ::write(wake_[1], &byte, 1);
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void LatencyProxy::run() {
    // A list, because owners keeps pointers to the links while a new one may be added in the same
    // turn; a vector could move them.
    std::list<Link> links;
    // The two "from" sockets are the link's only descriptors, so each is closed exactly once.
    const auto closeLink = [](Link& link) {
        ::close(link.up.from);
        ::close(link.down.from);
    };
    while (!quit_) {
        const Clock::time_point now = Clock::now();
        std::vector<pollfd> fds = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        std::vector<Link*> owners;
        Clock::time_point next = Clock::time_point::max();
        for (Link& link : links)
            for (Direction* d : {&link.up, &link.down}) {
                // After the end of the stream a socket stays readable, so asking for POLLIN again
                // would make every poll return at once.
                short events = d->ended ? 0 : POLLIN;
                if (!d->queue.empty()) {
                    if (d->queue.front().due <= now)
                        events |= POLLOUT; // what is due waits for room in the socket only
                    else
                        next = std::min(next, d->queue.front().due);
                }
                // POLLOUT is asked on the writing side's socket, POLLIN on the reading one; a
                // socket with nothing asked is left out, or its hang-up would wake every poll.
                const auto entry = [](int fd, short wanted) -> pollfd {
                    // poll skips a negative descriptor, but the entry keeps its place, and the
                    // index arithmetic below relies on that.
                    return {wanted ? fd : -1, wanted, 0};
                };
                fds.push_back(entry(d->from, static_cast<short>(events & POLLIN)));
                fds.push_back(entry(d->to, static_cast<short>(events & POLLOUT)));
                owners.push_back(&link);
            }
        // -1 waits until something happens. Otherwise the time left is rounded up: 300
        // microseconds become 1 ms, where cutting them to 0 would keep the loop spinning until the
        // chunk is due.
        int timeout = -1;
        if (next != Clock::time_point::max())
            timeout =
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(next - now).count());
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR)
            return;

        if (fds[0].revents & POLLIN) {
            const int client = ::accept(listener_, nullptr, nullptr);
            const int server = client < 0 ? -1 : connectTo(host_, targetPort_);
            // When the server cannot be reached, the client sees its connection closed.
            if (server < 0) {
                if (client >= 0)
                    ::close(client);
            } else {
                setNonBlocking(client);
                setNonBlocking(server);
                Link& link = links.emplace_back();
                link.up.from = link.down.to = client;
                link.up.to = link.down.from = server;
            }
        }
        // Taken afresh, because "now" dates from before the wait and would make the delay too
        // short.
        const Clock::time_point arrived = Clock::now();
        const Clock::time_point due = arrived + std::chrono::microseconds(oneWay_.load());
        for (std::size_t i = 0; i < owners.size(); ++i) {
            Link& link = *owners[i];
            // Each link is in owners twice, up before down, and has two poll entries per direction
            // after the first two. So i = 3 is the second link's down direction, and its reading
            // entry is fds[8].
            Direction& d = (i % 2 == 0) ? link.up : link.down;
            const pollfd& in = fds[2 + 2 * i];
            bool alive = true;
            if (in.revents & (POLLIN | POLLHUP | POLLERR)) {
                // The queue grows only when bytes came in, so a closed side or an empty read does
                // not count as a request or a reply.
                const std::size_t before = d.queue.size();
                alive = receive(d, due);
                if (&d == &link.up && d.queue.size() > before)
                    link.awaitingReply = true;
                else if (&d == &link.down && d.queue.size() > before && link.awaitingReply) {
                    // Counted at the first chunk of a reply: a request in three chunks answered in
                    // two makes one round trip.
                    ++roundTrips_;
                    link.awaitingReply = false;
                }
            }
            // Runs for every direction, whether or not poll reported it, since a chunk that has
            // just become due raises no event.
            if (alive)
                alive = flush(d, Clock::now());
            if (!alive) // a socket failed: nothing more goes either way
                link.up.shut = link.down.shut = link.up.ended = link.down.ended = true;
        }
        // Finished links go only now, because the loop above still reached them through owners,
        // which is built anew each turn.
        for (auto at = links.begin(); at != links.end();) {
            if (at->finished()) {
                closeLink(*at);
                at = links.erase(at);
            } else {
                ++at;
            }
        }
    }
    // Links still open at the end are closed here, and what waits in their queues is dropped.
    for (Link& link : links)
        closeLink(link);
}

} // namespace calc::test
