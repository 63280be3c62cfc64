#pragma once

#include <memory>
#include <string>

namespace db {

class Transaction;
class Query;

/// The connection to one Firebird database (the screen's AIBKVL). The location is
/// "/path/loja.fdb" for a file opened by the embedded engine or "host:/path" for a server.
/// Texts go in and out as UTF-8; the engine converts to the database's character set.
/// Transactions and queries made on it must not outlive it.
class Database {
public:
    Database();
    /// Disconnects.
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& databaseName() const;
    /// Sets the location for the next connect; while connected only the same name is
    /// accepted, any other throws platform::Error ("EIBClientError").
    void setDatabaseName(std::string name);

    /// User name and password of the next connect. The password is never logged nor put
    /// into an error text.
    void setLogin(std::string userName, std::string password);
    const std::string& userName() const;

    /// Opens the database; nothing happens when connected. A location without a host is
    /// opened by the embedded engine only, never handed to a server. A server gets
    /// waitBounds().connect to answer and attach. Throws DatabaseError ("EIBInterBaseError")
    /// with the client's message, which names the location, and starts with "Servidor não
    /// respondeu em N s" when the bound ran out.
    void connect();
    /// Closes a connection that was lost (errors of the closing are swallowed): the next
    /// transaction or statement attaches afresh, with the same name and login.
    void dropConnection();
    /// Attaches again after dropConnection; nothing otherwise. Errors as connect.
    void reattachIfDropped();
    /// Rolls back the running transactions, drops the prepared statements and closes the
    /// connection; nothing happens when not connected; a dropped connection stays closed. The
    /// connection ends closed even when the client reports an error, which is then thrown.
    void disconnect();
    bool connected() const;

private:
    friend class Transaction;
    friend class Query;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace db
