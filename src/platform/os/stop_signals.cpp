/*
 * Turns SIGTERM and SIGINT into a stop request that can be polled as a number or awaited on a
 * pipe. The pipe is made before the handler is installed, so a caught signal finds it ready.
 */
#include "platform/os/stop_signals.h"

#include "platform/error.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace os {
namespace {

std::atomic<int> requested{0};
int pipeEnds[2] = {-1, -1};

// Only what is safe in a signal handler: an atomic store and a write.
void onStopSignal(int signal) {
    int expected = 0;
    // Replaces only 0, so the first signal stays: a SIGINT after SIGTERM still reports SIGTERM.
    requested.compare_exchange_strong(expected, signal);
    if (pipeEnds[1] >= 0) {
        // write may change errno, which the interrupted code may be about to read.
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
        errno = saved;
    }
}

} // namespace

void catchStopSignals() {
    // A repeated call keeps the pipe, so a descriptor already handed out stays valid. O_NONBLOCK
    // keeps a full pipe from blocking the handler.
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw platform::Error("EOSError", std::string("Cannot make the stop signal's pipe: ") +
                                              std::strerror(errno));
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT})
        if (::sigaction(signal, &action, nullptr) != 0)
            throw platform::Error("EOSError", std::string("Cannot catch a stop signal: ") +
                                                  std::strerror(errno));
}

int stopSignal() {
    return requested.load();
}

int stopSignalDescriptor() {
    return pipeEnds[0];
}

} // namespace os
