#pragma once

// Internal to platform/db: what a Database holds, shared with Transaction and Query.

#include "platform/db/database.h"
#include "platform/db/firebird.h"
#include "platform/db/message.h"
#include "platform/db/sql_text.h"
#include "platform/db/watchdog.h"

#include <memory>
#include <string>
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
};

struct Database::Impl {
    std::string name;
    std::string userName;
    std::string password;
    fb::Ref<Firebird::IAttachment> attachment;
    std::vector<Transaction*> transactions;
    std::unordered_map<std::string, std::unique_ptr<PreparedStatement>> statements;
    /// The attachment goes to a server: its operations are watched.
    bool onServer = false;
    /// The attachment was dropped after its connection was lost: the next operation attaches
    /// afresh.
    bool reattach = false;
    Watchdog watchdog;

    /// Watches one operation on a server's attachment (nothing for the embedded engine).
    Watchdog::Operation watch() {
        return Watchdog::Operation(watchdog, onServer ? attachment.get() : nullptr);
    }

    /// The prepared form of `sql` (positional text), preparing it inside `transaction` the
    /// first time. Throws Firebird::FbException.
    PreparedStatement& prepare(Firebird::ITransaction* transaction, const std::string& sql);
    /// Releasing the last reference frees a statement; detaching frees what is left.
    void dropStatements() { statements.clear(); }
};

} // namespace db
