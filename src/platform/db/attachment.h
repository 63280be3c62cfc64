#pragma once

// Internal to platform/db: one attachment with the statements prepared on it, and the
// attachments a Database keeps between switches.

#include "platform/db/firebird.h"
#include "platform/db/message.h"
#include "platform/db/watchdog.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

namespace db {

/// A statement prepared on the attachment, kept for reuse by its SQL text.
struct PreparedStatement {
    fb::Ref<Firebird::IStatement> statement;
    fb::Ref<Firebird::IMessageMetadata> input;
    fb::Ref<Firebird::IMessageMetadata> output;
    std::vector<fb::Column> columns; ///< empty for a statement that returns no rows
    unsigned outputLength = 0;
    /// Executions so far: the engine's count of changed rows is of the last one only.
    std::uint64_t executions = 0;
};

/// Which file a location names: a kept attachment to a file is taken again only while the
/// location still names the file it opened.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

/// The file at `location` when this process may read and write it; nothing otherwise (a
/// missing or locked file, an alias of the engine's configuration).
std::optional<FileIdentity> fileIdentity(const std::string& location);

struct Attachment {
    fb::Ref<Firebird::IAttachment> handle;
    /// Shared with the queries that may still ask how many rows their execution changed.
    std::unordered_map<std::string, std::shared_ptr<PreparedStatement>> statements;
    /// The one read-only read-committed transaction the attachment's reads share (empty until
    /// the first read): started as committed by the engine, it may stay open for the life of
    /// the attachment without holding back garbage collection, and each statement still sees
    /// every commit made before it.
    fb::Ref<Firebird::ITransaction> reads;
    /// The attachment goes to a server: its operations are watched.
    bool onServer = false;
    /// The file an embedded attachment opened (nothing for a server's).
    std::optional<FileIdentity> file;

    /// Watches one operation on a server's attachment (nothing for the embedded engine).
    Watchdog::Operation watch(Watchdog& watchdog) const {
        return Watchdog::Operation(watchdog, onServer ? handle.get() : nullptr);
    }
    /// The shared read transaction, started on the first call. Throws Firebird::FbException.
    Firebird::ITransaction* readTransaction();
    /// Forgets the statements, ends the read transaction and detaches. The handle is gone
    /// afterwards even when the client reports an error (Firebird::FbException), which is
    /// then thrown.
    void detach();
    /// Lets go of a connection that is gone: nothing is left to end on the other side.
    void abandon();
};

/// What an attachment was made with: one is taken again only for the same three.
struct AttachmentKey {
    std::string name;
    std::string userName;
    std::string password;
    bool operator==(const AttachmentKey&) const = default;
};

/// The attachments left by switches, without transactions, most recently left last.
class KeptAttachments {
public:
    /// Keeps at most `count` (closing the least recently left beyond it); 0 keeps none.
    void setMost(std::size_t count, Watchdog& watchdog);
    std::size_t most() const { return most_; }
    std::size_t size() const { return kept_.size(); }

    /// Keeps `attachment` as the most recent one for `key`, closing an older one of the same
    /// key and the least recent beyond the bound; closes it at once when none are kept.
    void keep(AttachmentKey key, Attachment attachment, Watchdog& watchdog);
    /// The attachment kept for `key`, taken out, when it is still usable (below); one that is
    /// not is closed, its errors swallowed. Nothing when none is kept or it failed.
    std::optional<Attachment> take(const AttachmentKey& key, Watchdog& watchdog);
    /// The attachment kept for `key`, taken out unchecked; nothing when none is kept.
    std::optional<Attachment> takeOut(const AttachmentKey& key);
    /// True when `attachment`, kept for `key`, still answers a ping and, for a file, the
    /// location still names the file it opened; one that does not is closed (its errors
    /// swallowed) or, when its connection is gone, let go.
    static bool stillUsable(Attachment& attachment, const AttachmentKey& key, Watchdog& watchdog);
    /// Closes every kept attachment; their errors are swallowed.
    void closeAll(Watchdog& watchdog);
    /// Closes the kept attachments to the server of `location` (nothing for a file) at once,
    /// without waiting for the server: its connection was just lost, so theirs may be too.
    void abandonServerOf(const std::string& location);

private:
    struct Entry {
        AttachmentKey key;
        Attachment attachment;
    };
    void closeOldest(std::size_t keepAtMost, Watchdog& watchdog);

    std::size_t most_ = 16;
    std::vector<Entry> kept_;
};

} // namespace db
