#pragma once

// Internal to platform/db: the Firebird client interface and the few helpers every part of
// the layer needs. Nothing outside platform/db includes this header.

#include <firebird/Interface.h>
#include <string>
#include <string_view>
#include <utility>

namespace db::fb {

/// The client library's master interface (one per process).
Firebird::IMaster* master();

/// A status vector that throws Firebird::FbException on every error and is disposed at the
/// end of its scope.
class Status : public Firebird::ThrowStatusWrapper {
public:
    Status() : Firebird::ThrowStatusWrapper(master()->getStatus()) {}
    ~Status() { dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
};

/// The client's own text of an error, lines joined by "\n".
std::string messageOf(const Firebird::FbException& error);

/// True when the status holds one of the client's network errors: the connection is gone.
bool isNetworkError(const Firebird::IStatus* status);

/// The first line of the clerk's text for a server that did not answer in `seconds`.
std::string noAnswerText(long seconds);
/// The first line of an error whose wait a stop signal cut short.
std::string stoppedWaitText();

/// Owns one reference to a Firebird interface object and releases (or disposes) it at the end.
template <class T> class Ref {
public:
    Ref() = default;
    explicit Ref(T* object) : object_(object) {}
    ~Ref() { reset(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    /// Gives up the reference without releasing it: for calls (close, commit, detach...) that
    /// release the object themselves when they succeed.
    T* take() { return std::exchange(object_, nullptr); }

    void reset() {
        T* object = std::exchange(object_, nullptr);
        if (!object)
            return;
        if constexpr (requires { object->release(); })
            object->release();
        else
            object->dispose(); // builders are disposable, not reference counted
    }

private:
    T* object_ = nullptr;
};

} // namespace db::fb
