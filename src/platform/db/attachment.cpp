#include "platform/db/attachment.h"

#include "platform/db/location.h"
#include "platform/db/wait_bounds.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

std::optional<FileIdentity> fileIdentity(const std::string& location) {
    struct stat status {};
    if (::stat(location.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        ::access(location.c_str(), R_OK | W_OK) != 0)
        return std::nullopt;
    return FileIdentity{.device = status.st_dev, .inode = status.st_ino};
}

Firebird::ITransaction* Attachment::readTransaction() {
    // Read only and read committed with record versions: the engine starts it committed, and
    // no row another attachment holds makes a read wait.
    static const unsigned char kReads[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                           isc_tpb_rec_version, isc_tpb_nowait};
    if (!reads) {
        fb::Status status;
        reads = fb::Ref<Firebird::ITransaction>(
            handle->startTransaction(&status, sizeof kReads, kReads));
    }
    return reads.get();
}

void Attachment::detach() {
    statements.clear();
    fb::Status status;
    try {
        // Nothing of it is to be kept: committing a read-only transaction costs the least.
        if (reads)
            reads->commit(&status);
        reads.take();
    } catch (const Firebird::FbException&) {
        reads.reset();
    }
    try {
        handle->detach(&status);
        handle.take();
    } catch (const Firebird::FbException&) {
        handle.reset();
        throw;
    }
}

void Attachment::abandon() {
    statements.clear();
    reads.reset();
    handle.reset();
}

namespace {

/// Closes an attachment that is no more of use; what the client says of it changes nothing.
void closeQuietly(Attachment& attachment, Watchdog& watchdog) {
    try {
        const Watchdog::Operation watch = attachment.watch(watchdog);
        attachment.detach();
    } catch (const Firebird::FbException&) {
    }
}

/// One round trip to the server (nothing but a call for the embedded engine), given no
/// longer than an attach would be.
bool answersPing(Attachment& attachment, Watchdog& watchdog) {
    try {
        const Watchdog::Operation watch(watchdog,
                                        attachment.onServer ? attachment.handle.get() : nullptr,
                                        waitBounds().connect);
        fb::Status status;
        attachment.handle->ping(&status);
        return true;
    } catch (const Firebird::FbException&) {
        return false;
    }
}

} // namespace

void KeptAttachments::setMost(std::size_t count, Watchdog& watchdog) {
    most_ = count;
    closeOldest(most_, watchdog);
}

void KeptAttachments::keep(AttachmentKey key, Attachment attachment, Watchdog& watchdog) {
    const auto same = std::ranges::find(kept_, key, &Entry::key);
    if (same != kept_.end()) {
        Attachment older = std::move(same->attachment);
        kept_.erase(same);
        closeQuietly(older, watchdog);
    }
    kept_.push_back({std::move(key), std::move(attachment)});
    closeOldest(most_, watchdog);
}

std::optional<Attachment> KeptAttachments::take(const AttachmentKey& key, Watchdog& watchdog) {
    std::optional<Attachment> attachment = takeOut(key);
    if (attachment && !stillUsable(*attachment, key, watchdog))
        return std::nullopt;
    return attachment;
}

std::optional<Attachment> KeptAttachments::takeOut(const AttachmentKey& key) {
    const auto found = std::ranges::find(kept_, key, &Entry::key);
    if (found == kept_.end())
        return std::nullopt;
    Attachment attachment = std::move(found->attachment);
    kept_.erase(found);
    return attachment;
}

bool KeptAttachments::stillUsable(Attachment& attachment, const AttachmentKey& key,
                                  Watchdog& watchdog) {
    if (!attachment.onServer && fileIdentity(key.name) != attachment.file) {
        // The file was moved, replaced or locked since: attaching anew tells what happened.
        closeQuietly(attachment, watchdog);
        return false;
    }
    if (!answersPing(attachment, watchdog)) {
        attachment.abandon();
        return false;
    }
    return true;
}

void KeptAttachments::closeAll(Watchdog& watchdog) {
    closeOldest(0, watchdog);
}

void KeptAttachments::abandonServerOf(const std::string& location) {
    const std::optional<ServerAddress> lost = serverOf(location);
    if (!lost)
        return;
    std::erase_if(kept_, [&](Entry& entry) {
        const std::optional<ServerAddress> server = serverOf(entry.key.name);
        if (!server || server->host != lost->host || server->port != lost->port)
            return false;
        try {
            // Closes the client side at once: nothing is left to detach on the other side.
            fb::Status status;
            entry.attachment.handle->cancelOperation(&status, fb_cancel_abort);
        } catch (const Firebird::FbException&) {
        }
        entry.attachment.abandon();
        return true;
    });
}

void KeptAttachments::closeOldest(std::size_t keepAtMost, Watchdog& watchdog) {
    while (kept_.size() > keepAtMost) {
        Attachment oldest = std::move(kept_.front().attachment);
        kept_.erase(kept_.begin());
        closeQuietly(oldest, watchdog);
    }
}

} // namespace db
