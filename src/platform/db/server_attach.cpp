#include "platform/db/server_attach.h"

#include "platform/db/firebird.h"
#include "platform/os/stop_signals.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace db {
namespace {

/// A stop signal is looked for this often while the attach is on its way.
constexpr auto kTick = std::chrono::milliseconds(100);

std::atomic<bool> givenUp{false};

/// What the attach's thread and its caller share.
struct Shared {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    Firebird::IAttachment* attachment = nullptr;
    std::exception_ptr error;
};

/// An attachment nobody waits for any more: detached, its errors of no use to anyone.
void closeUnwanted(Firebird::IAttachment* attachment) {
    try {
        fb::Status status;
        attachment->detach(&status);
    } catch (const Firebird::FbException&) {
        attachment->release();
    }
}

} // namespace

std::optional<Firebird::IAttachment*> attachServer(const std::string& location,
                                                   std::vector<unsigned char> dpb) {
    if (os::stopSignal() != 0)
        return std::nullopt; // the program is ending: no new wait on a server
    auto shared = std::make_shared<Shared>();
    std::thread([shared, location, dpb = std::move(dpb)] {
        Firebird::IAttachment* attachment = nullptr;
        std::exception_ptr error;
        try {
            fb::Status status;
            fb::Ref<Firebird::IProvider> provider(fb::master()->getDispatcher());
            attachment = provider->attachDatabase(&status, location.c_str(),
                                                  static_cast<unsigned>(dpb.size()), dpb.data());
        } catch (const Firebird::FbException&) {
            error = std::current_exception();
        }
        std::lock_guard lock(shared->mutex);
        shared->finished = true;
        if (shared->abandoned) {
            if (attachment != nullptr)
                closeUnwanted(attachment);
            return;
        }
        shared->attachment = attachment;
        shared->error = error;
        shared->done.notify_all();
    }).detach();

    std::unique_lock lock(shared->mutex);
    while (!shared->finished) {
        if (os::stopSignal() != 0) {
            shared->abandoned = true;
            givenUp = true;
            return std::nullopt;
        }
        shared->done.wait_for(lock, kTick);
    }
    if (shared->error)
        std::rethrow_exception(shared->error);
    return shared->attachment;
}

bool serverAttachGivenUp() {
    return givenUp;
}

} // namespace db
