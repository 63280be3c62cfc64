#pragma once

#include "platform/db/sql_text.h"
#include "platform/db/value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class Database;
class Transaction;
struct PreparedStatement;

/// A statement bound to a database and a transaction (a query component of the screen).
/// Parameters are named in the text (":Codigo") and set by name in any letter case; they
/// keep their values until the text changes. Every row of a result is read when the query
/// opens (no cursor stays open); columns are read by name in any letter case. The engine
/// prepares a statement text once per connection; later runs reuse it.
class Query {
public:
    Query(Database& database, Transaction& transaction);
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    /// New statement text: forgets the parameter values and the result. A bare "?" throws
    /// platform::Error ("EDatabaseError").
    void setSql(std::string_view sql);
    const std::string& sql() const { return sql_; }

    // Parameter values. A name not in the text throws platform::Error ("EDatabaseError").
    void setInt(std::string_view name, std::int64_t value);
    void setDouble(std::string_view name, double value);
    void setText(std::string_view name, std::string_view value);
    void setDate(std::string_view name, os::Date value);
    void setTime(std::string_view name, os::TimeOfDay value);
    void setTimestamp(std::string_view name, const os::DateTime& value);
    void setNull(std::string_view name);
    /// A value as a column gave it (null included), to copy a row into a statement.
    void setValue(std::string_view name, const Value& value);

    /// Runs a statement that returns rows, reads them all and stands on the first (eof when
    /// there is none). Starts the transaction when it is not running. A parameter without a
    /// value throws platform::Error ("EDatabaseError"); engine errors throw
    /// ("EIBInterBaseError") with the statement's first line added.
    void open();
    /// Runs a statement that returns no rows (insert, update, delete, update or insert,
    /// execute procedure), starting the transaction when it is not running; errors as open.
    void exec();
    /// exec, then commits the transaction: one statement in a transaction committed at once.
    /// On an error the transaction stays running and nothing is committed.
    void execCommitted();
    /// Forgets the result (the parameters stay).
    void close();
    /// The rows the last exec() inserted, updated or deleted; 0 before any, after open(),
    /// close() or a new text, and for a statement that failed. The engine is asked on the
    /// first call only (a round trip to a server that no other exec pays), so ask before the
    /// same statement text runs again on the connection or the connection changes: later,
    /// it throws platform::Error ("EIBClientError"). Engine errors as exec.
    std::uint64_t rowsAffected() const;

    /// True when there is no row at all or next() went past the last one.
    bool eof() const { return eof_; }
    /// Stands on the first row.
    void first();
    /// Moves to the next row; past the last one eof() turns true and the last row stays
    /// current, as the form library's datasets behaved.
    void next();
    int rowCount() const { return static_cast<int>(rows_.size()); }

    int columnCount() const { return static_cast<int>(columns_.size()); }
    /// The column's alias (or name) as the engine gives it, upper case unless quoted.
    const std::string& columnName(int column) const { return columns_.at(column); }
    /// The value of the current row; null when there is no row.
    const Value& value(int column) const;
    /// By name in any letter case, the first column of that name; an unknown name throws
    /// platform::Error ("EDatabaseError") "Field 'name' not found".
    const Value& value(std::string_view column) const;

    // The current row's values by column name, `ifNull` when null or when there is no row;
    // conversions as in value.h.
    bool isNull(std::string_view column) const { return db::isNull(value(column)); }
    std::int64_t asInt(std::string_view column, std::int64_t ifNull = 0) const;
    double asDouble(std::string_view column, double ifNull = 0) const;
    std::string asString(std::string_view column, std::string_view ifNull = {}) const;
    os::Date asDate(std::string_view column, os::Date ifNull = {}) const;
    os::TimeOfDay asTime(std::string_view column, os::TimeOfDay ifNull = {}) const;
    os::DateTime asDateTime(std::string_view column, os::DateTime ifNull = {}) const;

private:
    void setParameter(std::string_view name, Value value);
    void run(bool readRows);
    /// The whole number in the parameter Codigo or Produto, for the journal of writes.
    std::optional<std::int64_t> codeParameter() const;

    Database& database_;
    Transaction& transaction_;
    std::string sql_;
    PositionalSql positional_;
    std::map<std::string, Value, std::less<>> parameters_; // by upper-case name
    std::vector<std::string> columns_;
    std::vector<std::vector<Value>> rows_;
    size_t current_ = 0;
    bool eof_ = true;
    /// The statement of the last exec() and its execution, until its count is asked.
    mutable std::weak_ptr<PreparedStatement> executed_;
    std::uint64_t execution_ = 0;
    mutable std::optional<std::uint64_t> rowsAffected_;
};

} // namespace db
