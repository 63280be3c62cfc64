#pragma once

// Internal to platform/db: what a Database holds, shared with Transaction and Query.

#include "platform/db/attachment.h"
#include "platform/db/database.h"
#include "platform/db/firebird.h"
#include "platform/db/sql_text.h"
#include "platform/db/watchdog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace db {

struct Database::Impl {
    std::string name;
    std::string userName;
    std::string password;
    /// The attachment in use; its handle is empty while not connected.
    Attachment current;
    std::vector<Transaction*> transactions;
    /// The attachment was dropped after its connection was lost: the next operation attaches
    /// afresh.
    bool reattach = false;
    /// Attaches made so far (a kept attachment taken again is none).
    std::uint64_t attaches = 0;
    Watchdog watchdog;
    /// Declared after the watchdog, which closing them needs.
    KeptAttachments kept;

    /// Watches one operation on a server's attachment (nothing for the embedded engine).
    Watchdog::Operation watch() { return current.watch(watchdog); }

    AttachmentKey key() const { return {name, userName, password}; }

    /// The prepared form of `sql` (positional text), preparing it inside `transaction` the
    /// first time. Throws Firebird::FbException.
    const std::shared_ptr<PreparedStatement>& prepare(Firebird::ITransaction* transaction,
                                                      const std::string& sql);
    /// Releasing the last reference frees a statement; detaching frees what is left.
    void dropStatements() { current.statements.clear(); }
};

} // namespace db
