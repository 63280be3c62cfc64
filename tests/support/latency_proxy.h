#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace calc::test {

/// A loopback TCP proxy in front of a server that delays each direction by a set time, as a
/// distant network would, and counts round trips: a client write followed by the server's
/// reply (bytes from the client, then bytes from the server, on one connection). Serves any
/// number of connections from one thread of its own until it is destroyed.
class LatencyProxy {
public:
    /// Listens on 127.0.0.1 at a free port and forwards to `host`:`port`. Throws
    /// std::runtime_error when it cannot listen.
    LatencyProxy(std::string host, int port, std::chrono::microseconds oneWay = {});
    /// Stops the thread and closes every connection.
    ~LatencyProxy();
    LatencyProxy(const LatencyProxy&) = delete;
    LatencyProxy& operator=(const LatencyProxy&) = delete;

    /// The port clients connect to.
    int port() const { return port_; }
    /// The node of a Firebird location through the proxy: "127.0.0.1/PORT".
    std::string node() const { return "127.0.0.1/" + std::to_string(port_); }

    /// The delay of each direction from now on (a round trip costs twice as much); bytes on
    /// their way keep the delay they were given.
    void setOneWayDelay(std::chrono::microseconds oneWay) { oneWay_ = oneWay.count(); }
    /// Round trips counted since the proxy started or since the last reset.
    std::uint64_t roundTrips() const { return roundTrips_; }
    void resetRoundTrips() { roundTrips_ = 0; }

private:
    void run();

    std::string host_;
    int targetPort_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1}; ///< a pipe that ends the thread's wait
    std::atomic<std::int64_t> oneWay_;
    std::atomic<std::uint64_t> roundTrips_ = 0;
    std::atomic<bool> quit_ = false;
    std::thread thread_;
};

} // namespace calc::test
