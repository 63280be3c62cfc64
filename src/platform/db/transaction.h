#pragma once

#include "platform/db/commit_journal.h"

#include <vector>

namespace Firebird {
class ITransaction;
}

namespace db {

class Database;

/// A transaction on a Database: read committed, record version, no wait, so a row that
/// another attachment holds fails at once with the engine's "deadlock" error instead of
/// waiting. Disconnecting the database rolls back a running transaction.
class Transaction {
public:
    /// What the transaction's statements may do.
    enum class Access {
        ReadWrite,
        /// Reads only, on the attachment's one kept read-only transaction: every statement
        /// sees what was committed before it, as a fresh transaction would, but starting,
        /// committing and restarting cost the engine nothing once the attachment has it.
        /// A statement that writes fails.
        ReadOnly,
    };

    explicit Transaction(Database& database, Access access = Access::ReadWrite);
    /// Rolls back a transaction still running.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Throws platform::Error ("EIBClientError") when already running or when the database
    /// is not connected.
    void start();
    /// Throws platform::Error ("EIBClientError") when not running; a failing commit leaves
    /// the transaction running.
    void commit();
    /// Throws platform::Error ("EIBClientError") when not running.
    void rollback();
    /// "Restart the transaction": commits the running one, if any, and starts a new one.
    void restart();
    bool active() const { return handle_ != nullptr; }

    Database& database() const { return database_; }

private:
    friend class Database;
    friend class Query;

    /// Rolls back for a disconnect: the handle is gone afterwards even when the client
    /// reports an error (Firebird::FbException), which is then thrown.
    void endForDisconnect();

    Database& database_;
    Access access_;
    /// A read-only transaction's handle belongs to the attachment.
    Firebird::ITransaction* handle_ = nullptr;
    /// The writes of the running transaction, while a CommitJournal listens.
    std::vector<Write> writes_;
};

} // namespace db
