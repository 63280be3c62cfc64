#include "platform/db/host_lookup.h"

#include "platform/os/stop_signals.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace db {
namespace {

using Clock = std::chrono::steady_clock;

/// A stop signal is looked for this often while the resolver has not answered.
constexpr auto kTick = std::chrono::milliseconds(100);

/// What the lookup's thread and its caller share; the last of them to let go frees it.
struct Shared {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int result = 0;
    addrinfo* found = nullptr;
    ~Shared() {
        if (found != nullptr)
            ::freeaddrinfo(found);
    }
};

} // namespace

HostLookup lookUpHost(const std::string& host, const std::string& port,
                      Clock::time_point deadline) {
    auto shared = std::make_shared<Shared>();
    // An address needs no resolver, nor a thread to wait on it.
    addrinfo numeric{};
    numeric.ai_socktype = SOCK_STREAM;
    numeric.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    if (::getaddrinfo(host.c_str(), port.c_str(), &numeric, &shared->found) == 0)
        return {LookupOutcome::Found, std::shared_ptr<const addrinfo>(shared, shared->found)};
    shared->found = nullptr;
    std::thread([shared, host, port] {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int result = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
        std::lock_guard lock(shared->mutex);
        shared->result = result;
        shared->found = found;
        shared->finished = true;
        shared->done.notify_all();
    }).detach();

    std::unique_lock lock(shared->mutex);
    while (!shared->finished) {
        if (os::stopSignal() != 0)
            return {LookupOutcome::Stopped, nullptr};
        if (Clock::now() >= deadline)
            return {LookupOutcome::NoAnswer, nullptr};
        shared->done.wait_until(lock, std::min(deadline, Clock::now() + kTick));
    }
    if (shared->result != 0 || shared->found == nullptr)
        return {LookupOutcome::Failed, nullptr};
    // The addresses live as long as the shared state does.
    return {LookupOutcome::Found, std::shared_ptr<const addrinfo>(shared, shared->found)};
}

} // namespace db
