#pragma once

// Internal to platform/db: gives up a wait on a server that does not answer.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace Firebird {
class IAttachment;
class FbException;
} // namespace Firebird

namespace db {

/// Watches one operation at a time on an attachment to a server, from a thread of its own.
/// When the operation has not returned after the statement bound it asks the server to
/// cancel it; when that brings no answer either within the cancel bound, it closes the client
/// side of the connection, and the waiting call returns with a network error. Once a stop
/// signal came (os::stopSignal) every operation gets a fifth of a second, then the same.
class Watchdog {
public:
    Watchdog() = default;
    /// Stops the thread (no operation may still be watched).
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// What the watchdog did to the operation that just ended.
    enum class Outcome { None, Cancelled, Aborted };

    /// One watched operation: from construction to destruction. Does nothing when `attachment`
    /// is null (nothing to cancel).
    class Operation {
    public:
        Operation(Watchdog& watchdog, Firebird::IAttachment* attachment);
        /// As above with `bound` in place of the statement bound.
        Operation(Watchdog& watchdog, Firebird::IAttachment* attachment,
                  std::chrono::seconds bound);
        /// Ends the watch; waits for a cancel the watchdog is sending to finish.
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
        /// What the watchdog has done to this operation so far.
        Outcome outcome() const;
        /// True when the watchdog gave the operation up because a stop signal came.
        bool stopped() const;
        /// The bound the operation was given, in whole seconds (for the clerk's message).
        long boundSeconds() const { return boundSeconds_; }

    private:
        Watchdog* watchdog_ = nullptr;
        long boundSeconds_ = 0;
    };

private:
    void run();
    void start(Firebird::IAttachment* attachment, std::chrono::steady_clock::duration statement,
               std::chrono::steady_clock::duration cancel);
    void stop();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    bool quit_ = false;
    Firebird::IAttachment* attachment_ = nullptr; ///< while an operation is watched
    bool sending_ = false;                        ///< a cancel call is on its way
    Outcome outcome_ = Outcome::None;
    bool stopped_ = false; ///< the bounds were cut short by a stop signal
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::steady_clock::duration cancelBound_{};
};

/// Throws DatabaseError for an error of a watched operation: when the watchdog gave it up,
/// the message starts with "Servidor não respondeu em N s" (or, after a stop signal, "Espera
/// pelo servidor interrompida por um sinal de parada"), and when it had to close the
/// connection the connection is lost. `statement` is the failed statement's first line.
[[noreturn]] void throwWatchedError(const Firebird::FbException& error,
                                    const Watchdog::Operation& operation,
                                    std::string statement = {});

} // namespace db
