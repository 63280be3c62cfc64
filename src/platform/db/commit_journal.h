#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace db {

/// A statement that wrote (not a select), as a journal tells it.
struct Write {
    /// The table it names after Update, Insert Into, Update Or Insert Into, Delete From or
    /// Execute Procedure, as written; the statement's first word when it names none of these.
    std::string table;
    /// The value of its parameter Codigo or Produto, when it has one that is a whole number.
    std::optional<std::int64_t> code;
    /// The statement's first line.
    std::string statement;
    bool operator==(const Write&) const = default;
};

/// What this thread's transactions wrote while the journal lives (one journal at a time per
/// thread; one made while another lives takes over until it goes): the writes whose commit
/// the engine confirmed, and those whose commit was sent but whose answer was lost with the
/// connection, so that they may or may not have been committed. A write of a transaction
/// rolled back or ended unconfirmed is in neither.
class CommitJournal {
public:
    CommitJournal();
    ~CommitJournal();
    CommitJournal(const CommitJournal&) = delete;
    CommitJournal& operator=(const CommitJournal&) = delete;

    const std::vector<Write>& committed() const { return committed_; }
    const std::vector<Write>& unconfirmed() const { return unconfirmed_; }

    /// The journal of this thread; null when none lives. For transactions and queries.
    static CommitJournal* current();
    void recordCommitted(std::vector<Write> writes);
    void recordUnconfirmed(std::vector<Write> writes);

private:
    CommitJournal* outer_;
    std::vector<Write> committed_;
    std::vector<Write> unconfirmed_;
};

/// The write of the statement `sql` whose Codigo or Produto parameter holds `code`.
Write describeWrite(const std::string& sql, std::optional<std::int64_t> code);

} // namespace db
