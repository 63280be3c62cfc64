/*
 * Limits how long a database call may block by cancelling it from a second thread. Constructing an
 * Operation records the attachment and a deadline and wakes run(), which sends a cancel at the
 * deadline and an abort if the cancel bound passes as well; destroying it clears the attachment.
 * The state both threads use is guarded by mutex_, and changed_ announces changes in both
 * directions. The outcome must be read while the Operation still lives, as the next one resets it.
 */
#include "platform/db/watchdog.h"

#include "platform/db/database_error.h"
#include "platform/db/firebird.h"
#include "platform/db/wait_bounds.h"

namespace db {
namespace {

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

void Watchdog::start(Firebird::IAttachment* attachment,
                     std::chrono::steady_clock::duration statement,
                     std::chrono::steady_clock::duration cancel) {
    {
        std::lock_guard lock(mutex_);
        attachment_ = attachment;
        outcome_ = Outcome::None;
        deadline_ = std::chrono::steady_clock::now() + statement;
        cancelBound_ = cancel;
        // The first watched operation starts the thread and later ones reuse it. It blocks on
        // mutex_ until this block ends.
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
        // Nothing to time: no operation is watched, or the abort has been sent and no stronger
        // step remains.
        if (attachment_ == nullptr || outcome_ == Outcome::Aborted) {
            changed_.wait(lock);
            continue;
        }
        if (changed_.wait_until(lock, deadline_) != std::cv_status::timeout)
            continue; // ended, or a new operation with its own deadline
        // The operation may have ended, or another may have begun, while the wait was retaking the
        // mutex. Without this second look a fresh operation could be cancelled at once.
        if (attachment_ == nullptr || std::chrono::steady_clock::now() < deadline_)
            continue;
        const bool first = outcome_ == Outcome::None;
        outcome_ = first ? Outcome::Cancelled : Outcome::Aborted;
        // With the default bounds the cancel goes out after 30 s and the abort about 5 s later.
        deadline_ = std::chrono::steady_clock::now() + cancelBound_;
        Firebird::IAttachment* attachment = attachment_;
        // The request is sent unlocked so that it does not block outcome() meanwhile; sending_
        // makes stop() wait, which keeps the attachment in use until the call is over.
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
    if (outcome != Watchdog::Outcome::None)
        message = fb::noAnswerText(operation.boundSeconds()) + "\n" + message;
    // A statement that was only cancelled does not count as a lost connection.
    const bool lost =
        outcome == Watchdog::Outcome::Aborted || fb::isNetworkError(error.getStatus());
    throw DatabaseError(message, lost, std::move(statement));
}

} // namespace db
