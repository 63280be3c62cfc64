#include "platform/os/beep.h"

#include <mutex>
#include <unistd.h>

namespace os {

namespace {

std::mutex beepMutex;
std::function<void(BeepSound)> beepHandler;

} // namespace

void beep(BeepSound sound) {
    std::function<void(BeepSound)> handler;
    {
        std::lock_guard lock(beepMutex);
        handler = beepHandler;
    }
    if (handler) {
        handler(sound);
        return;
    }
    if (::isatty(STDERR_FILENO)) {
        // A bell that cannot be written is not worth an error.
        [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, "\a", 1);
    }
}

void setBeepHandler(std::function<void(BeepSound)> handler) {
    std::lock_guard lock(beepMutex);
    beepHandler = std::move(handler);
}

} // namespace os
