#include "platform/db/watchdog.h"

#include "platform/db/database_error.h"
#include "platform/db/firebird.h"
#include "platform/db/wait_bounds.h"
#include "platform/os/stop_signals.h"

#include <algorithm>

namespace db {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a watched operation looks for a stop signal, and how long it may still take once
/// one came (as the cancel may after it): a healthy statement ends within it, one waiting on
/// a server that does not answer is given up.
constexpr auto kStopTick = std::chrono::milliseconds(100);
constexpr auto kStopGrace = std::chrono::milliseconds(200);

/// Sends one cancel request; an error means the attachment cannot be cancelled any more,
/// which the waiting call will report itself.
void sendCancel(Firebird::IAttachment* attachment, int kind) {
    try {
        fb::Status status;
        attachment->cancelOperation(&status, kind);
    } catch (const Firebird::FbException&) {
    }
}

} // namespace

Watchdog::~Watchdog() {
    {
        // Set under the mutex, so run() cannot miss it between testing quit_ and starting to wait.
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

Watchdog::Operation::Operation(Watchdog& watchdog, Firebird::IAttachment* attachment)
    : Operation(watchdog, attachment, waitBounds().statement) {}

Watchdog::Operation::Operation(Watchdog& watchdog, Firebird::IAttachment* attachment,
                               std::chrono::seconds bound) {
    // Leaves watchdog_ null, which makes the destructor and outcome() do nothing; no thread is
    // started either.
    if (attachment == nullptr)
        return;
    boundSeconds_ = static_cast<long>(bound.count());
    watchdog_ = &watchdog;
    watchdog.start(attachment, bound, waitBounds().cancel);
}

Watchdog::Operation::~Operation() {
    if (watchdog_ != nullptr)
        watchdog_->stop();
}

Watchdog::Outcome Watchdog::Operation::outcome() const {
    if (watchdog_ == nullptr)
        return Outcome::None;
    std::lock_guard lock(watchdog_->mutex_);
    return watchdog_->outcome_;
}

bool Watchdog::Operation::stopped() const {
    if (watchdog_ == nullptr)
        return false;
    std::lock_guard lock(watchdog_->mutex_);
    return watchdog_->stopped_ && watchdog_->outcome_ != Outcome::None;
}

void Watchdog::start(Firebird::IAttachment* attachment,
                     std::chrono::steady_clock::duration statement,
                     std::chrono::steady_clock::duration cancel) {
    {
        std::lock_guard lock(mutex_);
        attachment_ = attachment;
        outcome_ = Outcome::None;
        stopped_ = false;
        deadline_ = Clock::now() + statement;
        cancelBound_ = cancel;
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void Watchdog::stop() {
    std::unique_lock lock(mutex_);
    // The attachment may go once this returns: no cancel may still be using it.
    changed_.wait(lock, [this] { return !sending_; });
    attachment_ = nullptr;
    changed_.notify_all();
}

void Watchdog::run() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
        if (attachment_ == nullptr || outcome_ == Outcome::Aborted) {
            changed_.wait(lock);
            continue;
        }
        if (os::stopSignal() != 0 && !stopped_) {
            // The program is to end: no wait on the server may hold it any longer.
            stopped_ = true;
            deadline_ = std::min(deadline_, Clock::now() + kStopGrace);
            cancelBound_ = std::min(cancelBound_, Clock::duration(kStopGrace));
        }
        const auto wake = stopped_ ? deadline_ : std::min(deadline_, Clock::now() + kStopTick);
        if (changed_.wait_until(lock, wake) != std::cv_status::timeout)
            continue; // ended, or a new operation with its own deadline
        if (attachment_ == nullptr || Clock::now() < deadline_)
            continue;
        const bool first = outcome_ == Outcome::None;
        outcome_ = first ? Outcome::Cancelled : Outcome::Aborted;
        deadline_ = Clock::now() + cancelBound_;
        Firebird::IAttachment* attachment = attachment_;
        sending_ = true;
        lock.unlock();
        sendCancel(attachment, first ? fb_cancel_raise : fb_cancel_abort);
        lock.lock();
        sending_ = false;
        changed_.notify_all();
    }
}

void throwWatchedError(const Firebird::FbException& error, const Watchdog::Operation& operation,
                       std::string statement) {
    const Watchdog::Outcome outcome = operation.outcome();
    std::string message = fb::messageOf(error);
    if (operation.stopped())
        message = fb::stoppedWaitText() + "\n" + message;
    else if (outcome != Watchdog::Outcome::None)
        message = fb::noAnswerText(operation.boundSeconds()) + "\n" + message;
    const bool lost =
        outcome == Watchdog::Outcome::Aborted || fb::isNetworkError(error.getStatus());
    throw DatabaseError(message, lost, std::move(statement));
}

} // namespace db
