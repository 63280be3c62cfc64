#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db {

class Database;

/// Work on several databases at once, for reads that need not wait for one another: each
/// database is visited on a connection of its own (the attachment a connection kept for it,
/// or a new one), on a thread of its own; the attachments are kept by the connection
/// afterwards, as its switches keep them. A visit's statements are watched and bounded as
/// the connection's own.
class SideBySide {
public:
    /// What a visit does on its database, on the visit's thread: statements on Transactions
    /// and Queries of `database` only, nothing of the caller's that is not thread safe.
    /// Transactions it makes must end within it; Queries may be read afterwards.
    using Work = std::function<void(Database& database, std::size_t visit)>;

    /// Ends the running transactions of `connection` and keeps its attachment, as its
    /// switchTo does (an error there is thrown before any visit), which leaves it closed on
    /// its name; then visits every database of `names` that is not empty, with the
    /// connection's login, and returns once every visit has ended.
    SideBySide(Database& connection, const std::vector<std::string>& names, const Work& work);
    /// Hands every visit's attachment to the connection to keep.
    ~SideBySide();
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;

    /// What stopped visit `visit`: its attach (thrown as the connection's connect throws) or
    /// its work; null when it ran to its end or its name was empty.
    std::exception_ptr error(std::size_t visit) const { return errors_.at(visit); }

private:
    Database& connection_;
    std::vector<std::unique_ptr<Database>> visits_;
    std::vector<std::exception_ptr> errors_;
};

} // namespace db
