#include "platform/db/database.h"

#include "platform/db/database_error.h"
#include "platform/db/database_impl.h"
#include "platform/db/location.h"
#include "platform/db/server_attach.h"
#include "platform/db/server_probe.h"
#include "platform/db/transaction.h"
#include "platform/db/wait_bounds.h"
#include "platform/error.h"

#include <chrono>
#include <optional>
#include <utility>

namespace db {
namespace {

// Statements are built from fixed texts, so the cache stays small; the bound only guards
// against a caller that builds texts from values.
constexpr size_t kMostStatements = 256;

constexpr unsigned kDialect = 3;

std::string locationAddendum(const std::string& name) {
    return "\nDatabase: \"" + name + "\"";
}

/// The port of a server location that names none: the client's RemoteServicePort.
int serverPort() {
    fb::Ref<Firebird::IFirebirdConf> config(fb::master()->getConfigManager()->getFirebirdConf());
    const unsigned key = config->getKey("RemoteServicePort");
    const int port = key == ~0u ? 0 : static_cast<int>(config->asInteger(key));
    return port > 0 ? port : 3050;
}

/// The location to hand the client for a server that answered within `bound`: its host
/// replaced by the address that answered, so that the client never waits on the resolver.
/// Throws DatabaseError when the name was not resolved, the server was silent or a stop
/// signal came first.
std::string reachedLocation(const std::string& name, const ServerAddress& server,
                            std::chrono::seconds bound) {
    const ServerProbe probe = probeServer(server, serverPort(), bound);
    switch (probe.outcome) {
    case ServerProbe::Outcome::Answered:
        return probe.address.empty() ? name : withAddress(name, server, probe.address);
    case ServerProbe::Outcome::NameNotResolved:
        throw DatabaseError("O nome do servidor \"" + server.host + "\" não foi resolvido em " +
                                std::to_string(bound.count()) + " s" + locationAddendum(name),
                            false);
    case ServerProbe::Outcome::Silent:
        throw DatabaseError(fb::noAnswerText(bound.count()) + locationAddendum(name), false);
    case ServerProbe::Outcome::Stopped:
        break;
    }
    throw DatabaseError(fb::stoppedWaitText() + locationAddendum(name), false);
}

} // namespace

const std::shared_ptr<PreparedStatement>&
Database::Impl::prepare(Firebird::ITransaction* transaction, const std::string& sql) {
    auto& statements = current.statements;
    auto found = statements.find(sql);
    if (found != statements.end())
        return found->second;
    if (statements.size() >= kMostStatements)
        dropStatements();

    fb::Status status;
    auto prepared = std::make_shared<PreparedStatement>();
    prepared->statement = fb::Ref<Firebird::IStatement>(
        current.handle->prepare(&status, transaction, 0, sql.c_str(), kDialect,
                                Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    prepared->input =
        fb::Ref<Firebird::IMessageMetadata>(prepared->statement->getInputMetadata(&status));
    prepared->output =
        fb::Ref<Firebird::IMessageMetadata>(prepared->statement->getOutputMetadata(&status));
    unsigned flags = prepared->statement->getFlags(&status);
    if (flags & Firebird::IStatement::FLAG_HAS_CURSOR) {
        prepared->columns = fb::describeColumns(prepared->output.get());
        prepared->outputLength = prepared->output->getMessageLength(&status);
    }
    return statements.emplace(sql, std::move(prepared)).first->second;
}

Database::Database() : impl_(std::make_unique<Impl>()) {}

Database::~Database() {
    try {
        disconnect();
    } catch (const platform::Error&) {
        // A destructor cannot report; the connection and every handle are released anyway.
    }
}

const std::string& Database::databaseName() const {
    return impl_->name;
}

void Database::setDatabaseName(std::string name) {
    if (name == impl_->name)
        return;
    if (connected())
        throw platform::Error("EIBClientError", "Cannot change the database name to \"" + name +
                                                    "\" while connected to \"" + impl_->name +
                                                    "\"");
    impl_->name = std::move(name);
}

void Database::setLogin(std::string userName, std::string password) {
    impl_->userName = std::move(userName);
    impl_->password = std::move(password);
}

const std::string& Database::userName() const {
    return impl_->userName;
}

bool Database::connected() const {
    return static_cast<bool>(impl_->current.handle);
}

void Database::connect() {
    if (connected())
        return;
    const std::optional<ServerAddress> server = serverOf(impl_->name);
    const WaitBounds bounds = waitBounds();
    const auto started = std::chrono::steady_clock::now();
    std::string attached = impl_->name;
    try {
        if (server)
            attached = reachedLocation(impl_->name, *server, bounds.connect);
        fb::Status status;
        Firebird::IUtil* util = fb::master()->getUtilInterface();
        fb::Ref<Firebird::IXpbBuilder> dpb(
            util->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0));
        // Every text of the block is UTF-8, as the program's are: a user name with accents
        // reaches the server as it was typed.
        dpb->insertTag(&status, isc_dpb_utf8_filename);
        if (!impl_->userName.empty())
            dpb->insertString(&status, isc_dpb_user_name, impl_->userName.c_str());
        if (!impl_->password.empty())
            dpb->insertString(&status, isc_dpb_password, impl_->password.c_str());
        dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
        if (server)
            dpb->insertInt(&status, isc_dpb_connect_timeout,
                           static_cast<int>(bounds.connect.count()));
        else // a file of this machine is never handed to a server (the client's loopback)
            dpb->insertString(&status, isc_dpb_config, "Providers = Engine12");
        if (server) {
            const unsigned char* block = dpb->getBuffer(&status);
            const std::optional<Firebird::IAttachment*> handle =
                attachServer(attached, {block, block + dpb->getBufferLength(&status)});
            if (!handle)
                throw DatabaseError(fb::stoppedWaitText() + locationAddendum(impl_->name), false);
            impl_->current.handle = fb::Ref<Firebird::IAttachment>(*handle);
        } else {
            fb::Ref<Firebird::IProvider> provider(fb::master()->getDispatcher());
            impl_->current.handle = fb::Ref<Firebird::IAttachment>(provider->attachDatabase(
                &status, attached.c_str(), dpb->getBufferLength(&status), dpb->getBuffer(&status)));
        }
    } catch (const Firebird::FbException& error) {
        std::string message = fb::messageOf(error);
        // The client's connect timeout ends in "connection rejected": say what happened.
        if (server && std::chrono::steady_clock::now() - started >= bounds.connect)
            message = fb::noAnswerText(bounds.connect.count()) + "\n" + message;
        // The server's message names only the host; the location is always worth knowing.
        if (message.find(impl_->name) == std::string::npos || impl_->name.empty())
            message += locationAddendum(impl_->name);
        throw DatabaseError(message, fb::isNetworkError(error.getStatus()));
    }
    ++impl_->attaches;
    impl_->current.onServer = server.has_value();
    impl_->current.file = server ? std::nullopt : fileIdentity(impl_->name);
    impl_->reattach = false;
}

void Database::dropConnection() {
    try {
        leave(false);
    } catch (const platform::Error&) {
        // The connection is gone already; what the client says of it changes nothing.
    }
    impl_->kept.abandonServerOf(impl_->name);
    impl_->reattach = true;
}

void Database::reattachIfDropped() {
    if (!connected() && impl_->reattach)
        connect();
}

void Database::disconnect() {
    impl_->reattach = false;
    impl_->kept.closeAll(impl_->watchdog);
    leave(false);
}

std::optional<Attachment> Database::leave(bool keep) {
    if (!connected())
        return std::nullopt;
    std::optional<Firebird::FbException> firstError;
    {
        // A server that stopped answering must not hold the rollback and detach: the
        // watchdog gives them up as any other operation.
        const Watchdog::Operation watch = impl_->watch();
        for (Transaction* transaction : impl_->transactions) {
            try {
                transaction->endForDisconnect();
            } catch (const Firebird::FbException& error) {
                if (!firstError)
                    firstError = error;
            }
        }
        if (!keep || firstError) {
            try {
                impl_->current.detach();
            } catch (const Firebird::FbException& error) {
                if (!firstError)
                    firstError = error;
            }
            if (firstError)
                throwWatchedError(*firstError, watch);
            return std::nullopt;
        }
    }
    return std::exchange(impl_->current, {});
}

void Database::switchTo(std::string name) {
    impl_->reattach = false;
    const AttachmentKey leftKey = impl_->key();
    std::optional<Attachment> left = leave(impl_->kept.most() > 0);
    setDatabaseName(std::move(name));
    // Back to the same database: the attachment just left is checked as any kept one.
    if (left && leftKey == impl_->key())
        impl_->kept.keep(leftKey, *std::exchange(left, std::nullopt), impl_->watchdog);
    std::optional<Attachment> kept = impl_->kept.take(impl_->key(), impl_->watchdog);
    // Kept after the taking, so that the bound never closes the attachment about to be used.
    if (left)
        impl_->kept.keep(leftKey, std::move(*left), impl_->watchdog);
    if (kept)
        impl_->current = std::move(*kept);
    else
        connect();
}

void Database::setMostKeptAttachments(std::size_t count) {
    impl_->kept.setMost(count, impl_->watchdog);
}

std::size_t Database::keptAttachments() const {
    return impl_->kept.size();
}

std::uint64_t Database::attachCount() const {
    return impl_->attaches;
}

} // namespace db
