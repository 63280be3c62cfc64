#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace db {

class Transaction;
class Query;
struct Attachment;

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
    /// transaction or statement attaches afresh, with the same name and login. Attachments
    /// kept by switchTo for the same server are closed at once, without a wait on a server
    /// that may not answer; the others stay (each is pinged before it is used again).
    void dropConnection();
    /// Attaches again after dropConnection; nothing otherwise. Errors as connect.
    void reattachIfDropped();
    /// Rolls back the running transactions, drops the prepared statements and closes the
    /// connection and every attachment kept by switchTo; nothing more happens when not
    /// connected; a dropped connection stays closed. The connection ends closed even when the
    /// client reports an error, which is then thrown (errors of kept attachments are
    /// swallowed).
    void disconnect();
    bool connected() const;

    /// Points the connection at `name` and connects, as disconnect, setDatabaseName and
    /// connect in turn would, without paying an attach for a database visited before: the
    /// running transactions end as by disconnect (an error there closes the attachment and
    /// is thrown before the name changes), the attachment is kept with its prepared
    /// statements, and an attachment kept for `name` with the same login is taken again
    /// when it answers a ping and, for a file, the location still names the file it opened;
    /// otherwise it is closed and `name` attached anew. Errors of the attach as connect; the
    /// connection is then closed, named `name`.
    void switchTo(std::string name);
    /// How many attachments switchTo keeps at most, the least recently left closed first;
    /// 0 keeps none, so that every switch detaches and attaches. 16 to begin with: every
    /// store and the support database.
    void setMostKeptAttachments(std::size_t count);
    /// The attachments kept now (the connection's own not counted).
    std::size_t keptAttachments() const;
    /// The attaches made so far by connect, switchTo and reattaching; a kept attachment
    /// taken again counts none.
    std::uint64_t attachCount() const;

private:
    friend class Transaction;
    friend class Query;
    friend class SideBySide;

    /// Ends the running transactions as a disconnect does, then hands the attachment over
    /// (`keep`) or closes it; the connection is closed afterwards. Nothing when not
    /// connected; the first error is thrown after the attachment was closed.
    std::optional<Attachment> leave(bool keep);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace db
