/*
 * Keeps one set of wait bounds for the whole process behind a mutex, read and replaced as a whole
 * copy, and parses such a set from text without storing it.
 */
#include "platform/db/wait_bounds.h"

#include <array>
#include <charconv>
#include <mutex>

namespace db {
namespace {

std::mutex boundsMutex;
WaitBounds current;

} // namespace

WaitBounds waitBounds() {
    std::lock_guard lock(boundsMutex);
    return current;
}

void setWaitBounds(const WaitBounds& bounds) {
    std::lock_guard lock(boundsMutex);
    current = bounds;
}

std::optional<WaitBounds> parseWaitBounds(std::string_view text) {
    std::array<long, 3> seconds{};
    // "10,60,5" gives connect 10, statement 60 and cancel 5 seconds. "10,60" ends at the missing
    // comma, "10,0,5" at the value below 1, and "10,60,5,” at the text left over.
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        const char* end = text.data() + text.size();
        const auto [next, error] = std::from_chars(text.data(), end, seconds[i]);
        if (error != std::errc() || seconds[i] < 1)
            return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(next - text.data()));
        if (i + 1 < seconds.size()) {
            if (!text.starts_with(','))
                return std::nullopt;
            text.remove_prefix(1);
        }
    }
    if (!text.empty())
        return std::nullopt;
    return WaitBounds{.connect = std::chrono::seconds(seconds[0]),
                      .statement = std::chrono::seconds(seconds[1]),
                      .cancel = std::chrono::seconds(seconds[2])};
}

} // namespace db
