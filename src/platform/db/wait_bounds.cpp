/*
 * Keeps the process-wide wait bounds, copied whole under a mutex so that no reader sees a
 * half-written set.
 */
#include "platform/db/wait_bounds.h"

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

} // namespace db
