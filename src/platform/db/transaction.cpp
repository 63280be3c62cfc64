#include "platform/db/transaction.h"

#include "platform/db/database.h"
#include "platform/db/database_impl.h"
#include "platform/error.h"

#include <algorithm>

namespace db {
namespace {

// Read committed with record versions: readers never wait for writers. No wait: a row held
// by another attachment fails at once ("deadlock / update conflicts with concurrent update").
const unsigned char kParameters[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                     isc_tpb_rec_version, isc_tpb_nowait};

[[noreturn]] void notRunning(const char* what) {
    throw platform::Error("EIBClientError",
                          std::string("Cannot ") + what + ": the transaction is not active");
}

} // namespace

Transaction::Transaction(Database& database, Access access) : database_(database), access_(access) {
    database_.impl_->transactions.push_back(this);
}

Transaction::~Transaction() {
    auto& all = database_.impl_->transactions;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    try {
        const Watchdog::Operation watch = database_.impl_->watch();
        endForDisconnect();
    } catch (const Firebird::FbException&) {
        // A destructor cannot report; the handle is released and the engine rolls the
        // transaction back when the attachment ends.
    }
}

void Transaction::start() {
    if (active())
        throw platform::Error("EIBClientError", "Cannot start: the transaction is active");
    database_.reattachIfDropped();
    if (!database_.connected())
        throw platform::Error("EIBClientError", "Cannot start a transaction: the database \"" +
                                                    database_.databaseName() +
                                                    "\" is not connected");
    const Watchdog::Operation watch = database_.impl_->watch();
    try {
        fb::Status status;
        Attachment& attachment = database_.impl_->current;
        handle_ =
            access_ == Access::ReadOnly
                ? attachment.readTransaction()
                : attachment.handle->startTransaction(&status, sizeof kParameters, kParameters);
    } catch (const Firebird::FbException& error) {
        throwWatchedError(error, watch);
    }
}

void Transaction::commit() {
    if (!active())
        notRunning("commit");
    if (access_ == Access::ReadOnly) {
        handle_ = nullptr; // the attachment keeps it: it has nothing to commit
        return;
    }
    const Watchdog::Operation watch = database_.impl_->watch();
    try {
        fb::Status status;
        handle_->commit(&status);
        handle_ = nullptr; // a successful commit releases the handle
    } catch (const Firebird::FbException& error) {
        // The connection went with the commit on its way: the server may have done it.
        const bool lost =
            watch.outcome() == Watchdog::Outcome::Aborted || fb::isNetworkError(error.getStatus());
        if (CommitJournal* journal = CommitJournal::current(); journal != nullptr && lost)
            journal->recordUnconfirmed(std::exchange(writes_, {}));
        throwWatchedError(error, watch);
    }
    std::vector<Write> committed = std::exchange(writes_, {});
    if (CommitJournal* journal = CommitJournal::current())
        journal->recordCommitted(std::move(committed));
}

void Transaction::rollback() {
    if (!active())
        notRunning("roll back");
    if (access_ == Access::ReadOnly) {
        handle_ = nullptr;
        return;
    }
    const Watchdog::Operation watch = database_.impl_->watch();
    writes_.clear();
    try {
        fb::Status status;
        handle_->rollback(&status);
        handle_ = nullptr;
    } catch (const Firebird::FbException& error) {
        // The work is lost either way; keep no handle that the engine may have dropped.
        std::exchange(handle_, nullptr)->release();
        throwWatchedError(error, watch);
    }
}

void Transaction::restart() {
    if (active())
        commit();
    start();
}

void Transaction::endForDisconnect() {
    if (!active())
        return;
    writes_.clear();
    if (access_ == Access::ReadOnly) {
        handle_ = nullptr; // ended with the attachment, if ever
        return;
    }
    fb::Ref<Firebird::ITransaction> handle(std::exchange(handle_, nullptr));
    fb::Status status;
    handle->rollback(&status);
    handle.take();
}

} // namespace db
