#include "platform/db/database.h"

#include "platform/db/database_impl.h"
#include "platform/db/transaction.h"
#include "platform/error.h"

#include <optional>

namespace db {
namespace {

// Statements are built from fixed texts, so the cache stays small; the bound only guards
// against a caller that builds texts from values.
constexpr size_t kMostStatements = 256;

constexpr unsigned kDialect = 3;

} // namespace

PreparedStatement& Database::Impl::prepare(Firebird::ITransaction* transaction,
                                           const std::string& sql) {
    auto found = statements.find(sql);
    if (found != statements.end())
        return *found->second;
    if (statements.size() >= kMostStatements)
        dropStatements();

    fb::Status status;
    auto prepared = std::make_unique<PreparedStatement>();
    prepared->statement = fb::Ref<Firebird::IStatement>(
        attachment->prepare(&status, transaction, 0, sql.c_str(), kDialect,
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
    return *statements.emplace(sql, std::move(prepared)).first->second;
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
    return static_cast<bool>(impl_->attachment);
}

void Database::connect() {
    if (connected())
        return;
    try {
        fb::Status status;
        Firebird::IUtil* util = fb::master()->getUtilInterface();
        fb::Ref<Firebird::IXpbBuilder> dpb(
            util->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0));
        if (!impl_->userName.empty())
            dpb->insertString(&status, isc_dpb_user_name, impl_->userName.c_str());
        if (!impl_->password.empty())
            dpb->insertString(&status, isc_dpb_password, impl_->password.c_str());
        dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
        fb::Ref<Firebird::IProvider> provider(fb::master()->getDispatcher());
        impl_->attachment = fb::Ref<Firebird::IAttachment>(provider->attachDatabase(
            &status, impl_->name.c_str(), dpb->getBufferLength(&status), dpb->getBuffer(&status)));
    } catch (const Firebird::FbException& error) {
        // The server's message names only the host; the location is always worth knowing.
        std::string message = fb::messageOf(error);
        if (message.find(impl_->name) == std::string::npos || impl_->name.empty())
            message += "\nDatabase: \"" + impl_->name + "\"";
        throw platform::Error("EIBInterBaseError", message);
    }
}

void Database::disconnect() {
    if (!connected())
        return;
    std::optional<Firebird::FbException> firstError;
    for (Transaction* transaction : impl_->transactions) {
        try {
            transaction->endForDisconnect();
        } catch (const Firebird::FbException& error) {
            if (!firstError)
                firstError = error;
        }
    }
    impl_->dropStatements();
    try {
        fb::Status status;
        impl_->attachment->detach(&status);
        impl_->attachment.take();
    } catch (const Firebird::FbException& error) {
        impl_->attachment.reset();
        if (!firstError)
            firstError = error;
    }
    if (firstError)
        fb::throwError(*firstError, "");
}

} // namespace db
