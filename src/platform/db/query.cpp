/*
 * Runs one SQL statement with named parameters in a transaction and keeps the whole result in
 * memory. setSql makes the text positional, the setters store values by name, and open and exec
 * both go through run, which starts the transaction if need be and uses the prepared form held by
 * the database. Rows are copied out before the cursor closes, so moving and reading afterwards
 * never reach the engine. The count of changed rows is asked for only when rowsAffected is called.
 */
#include "platform/db/query.h"

#include "platform/db/commit_journal.h"
#include "platform/db/database.h"
#include "platform/db/database_impl.h"
#include "platform/db/transaction.h"
#include "platform/error.h"

#include <algorithm>
#include <cctype>

namespace db {
namespace {

// The cast keeps bytes above 127, as in UTF-8 text, from reaching toupper as negative numbers,
// which is undefined.
std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Lives as long as the program, so value() can return a reference to it when there is no row.
const Value kNull;

} // namespace

// Compares the objects, not their names: two Database objects opened on the same file do not mix.
// Both references are kept, so the query must not outlive either.
Query::Query(Database& database, Transaction& transaction)
    : database_(database), transaction_(transaction) {
    if (&transaction.database() != &database)
        throw platform::Error("EIBClientError",
                              "The query's transaction belongs to another database");
}

// The text is converted first, so if that throws, the old statement, values and rows remain.
// Values never carry over to a new text, even for names both share.
void Query::setSql(std::string_view sql) {
    positional_ = toPositional(sql);
    sql_ = sql;
    parameters_.clear();
    close();
}

// "codigo" and "Codigo" set the same value, and setting it again replaces it. Rows already read
// stay as they are until the next run.
void Query::setParameter(std::string_view name, Value value) {
    std::string key = upperCase(name);
    const auto& names = positional_.parameterNames;
    if (std::find(names.begin(), names.end(), key) == names.end())
        throw platform::Error("EDatabaseError", "Parameter '" + std::string(name) +
                                                    "' not found in: " + firstLine(sql_));
    parameters_[key] = std::move(value);
}

void Query::setInt(std::string_view name, std::int64_t value) {
    setParameter(name, value);
}

void Query::setDouble(std::string_view name, double value) {
    setParameter(name, value);
}

void Query::setText(std::string_view name, std::string_view value) {
    setParameter(name, std::string(value));
}

void Query::setDate(std::string_view name, os::Date value) {
    setParameter(name, value);
}

void Query::setTime(std::string_view name, os::TimeOfDay value) {
    setParameter(name, value);
}

void Query::setTimestamp(std::string_view name, const os::DateTime& value) {
    setParameter(name, value);
}

// A null is a value that was set; run refuses only a parameter that was never given one.
void Query::setNull(std::string_view name) {
    setParameter(name, Value{});
}

void Query::setValue(std::string_view name, const Value& value) {
    setParameter(name, value);
}

void Query::open() {
    run(true);
}

void Query::exec() {
    run(false);
}

// Commits everything done in the transaction so far, not just this statement. When run throws, the
// commit is not reached and the transaction is left to the caller.
void Query::execCommitted() {
    run(false);
    transaction_.commit();
}

// Keeps the text and the parameter values, so the query can run again. The count becomes a known
// 0, which rowsAffected returns without asking the engine.
void Query::close() {
    columns_.clear();
    rows_.clear();
    current_ = 0;
    eof_ = true;
    executed_.reset();
    rowsAffected_ = 0;
}

std::uint64_t Query::rowsAffected() const {
    if (rowsAffected_)
        return *rowsAffected_;
    // The engine counts only the latest execution of a statement. If this query's exec was number
    // 4 and the statement has since reached 5, the count belongs to another run and is refused.
    const std::shared_ptr<PreparedStatement> prepared = executed_.lock();
    if (!prepared || prepared->executions != execution_ || !database_.connected())
        throw platform::Error("EIBClientError",
                              "The count of changed rows is gone: the statement ran again or "
                              "the connection changed since: " +
                                  firstLine(sql_));
    const Watchdog::Operation watch = database_.impl_->watch();
    try {
        fb::Status status;
        rowsAffected_ = prepared->statement->getAffectedRecords(&status);
    } catch (const Firebird::FbException& error) {
        throwWatchedError(error, watch, firstLine(sql_));
    }
    // The count is now stored here, so later executions or a lost connection no longer affect it.
    executed_.reset();
    return *rowsAffected_;
}

void Query::run(bool readRows) {
    // Clearing first means a run that fails leaves no earlier rows or count that could pass for
    // its own.
    close();
    // Points into parameters_, one entry per position: for the names A, B, A the first and third
    // pointers are the same.
    std::vector<const Value*> values;
    for (const std::string& name : positional_.parameterNames) {
        auto found = parameters_.find(name);
        if (found == parameters_.end())
            throw platform::Error("EDatabaseError",
                                  "Parameter '" + name + "' has no value in: " + firstLine(sql_));
        values.push_back(&found->second);
    }
    // A transaction started here stays running after the call, even for a mere read; ending it is
    // up to the caller.
    if (!transaction_.active())
        transaction_.start();

    // Declared outside the try because the handler needs it to word the error.
    const Watchdog::Operation watch = database_.impl_->watch();
    try {
        fb::Status status;
        Firebird::ITransaction* transaction = transaction_.handle_;
        // Its own reference keeps the statement alive for the whole run, whatever happens to the
        // database's list.
        const std::shared_ptr<PreparedStatement> statement =
            database_.impl_->prepare(transaction, positional_.text);
        PreparedStatement& prepared = *statement;
        fb::InputMessage input;
        if (!values.empty())
            input = fb::writeParameters(prepared.input.get(), values);
        void* inputBuffer = values.empty() ? nullptr : input.buffer.data();

        if (!readRows) {
            // Checked before execution, so a wrong call changes no data.
            if (!prepared.columns.empty())
                throw platform::Error("EDatabaseError",
                                      "The statement returns rows; open it: " + firstLine(sql_));
            // Counted before it runs: a failed execution leaves the engine's count stale.
            const std::uint64_t execution = ++prepared.executions;
            prepared.statement->execute(&status, transaction, input.metadata.get(), inputBuffer,
                                        nullptr, nullptr);
            // Empty means "not asked yet". It is set only after success, so a failed exec still
            // reports 0.
            rowsAffected_.reset();
            executed_ = statement;
            execution_ = execution;
            // Noted only while a journal is current, and after the execution, so a failed
            // statement leaves no entry.
            if (CommitJournal::current() != nullptr)
                transaction_.writes_.push_back(describeWrite(sql_, codeParameter()));
            return;
        }
        if (prepared.columns.empty())
            throw platform::Error("EDatabaseError",
                                  "The statement returns no rows; exec it: " + firstLine(sql_));
        fb::Ref<Firebird::IResultSet> cursor(prepared.statement->openCursor(
            &status, transaction, input.metadata.get(), inputBuffer, prepared.output.get(), 0));
        // Filled apart from rows_, so an error halfway through the fetch leaves the query empty
        // rather than with part of the result.
        std::vector<std::vector<Value>> rows;
        std::vector<unsigned char> buffer(prepared.outputLength);
        while (cursor->fetchNext(&status, buffer.data()) == Firebird::IStatus::RESULT_OK) {
            std::vector<Value>& row = rows.emplace_back();
            row.reserve(prepared.columns.size());
            for (const fb::Column& column : prepared.columns)
                row.push_back(fb::readColumn(column, buffer.data()));
        }
        cursor->close(&status);
        // A successful close has already released the cursor. If close throws, this line is
        // skipped and the Ref releases it.
        cursor.take();
        for (const fb::Column& column : prepared.columns)
            columns_.push_back(column.name);
        rows_ = std::move(rows);
        eof_ = rows_.empty();
    } catch (const Firebird::FbException& error) {
        // The statement stays out of the message: the clerk reads it, the engine's words
        // say what failed.
        throwWatchedError(error, watch, firstLine(sql_));
    }
}

// CODIGO comes before PRODUTO, which is looked at only when CODIGO was not set: a CODIGO that
// toInt refuses gives nothing, even beside a valid PRODUTO.
std::optional<std::int64_t> Query::codeParameter() const {
    for (const char* name : {"CODIGO", "PRODUTO"}) {
        const auto found = parameters_.find(name);
        if (found == parameters_.end())
            continue;
        if (const auto* number = std::get_if<std::int64_t>(&found->second))
            return *number;
        try {
            return toInt(found->second, 0, name);
        } catch (const platform::Error&) {
            return std::nullopt; // a code that is no number names no row
        }
    }
    return std::nullopt;
}

void Query::first() {
    current_ = 0;
    eof_ = rows_.empty();
}

// With three rows current_ goes 0, 1, 2; the third call leaves it at 2 and sets eof_, so value()
// then still reads the last row. Adding to current_ rather than subtracting from the size keeps an
// empty result from wrapping around.
void Query::next() {
    if (current_ + 1 < rows_.size())
        ++current_;
    else
        eof_ = true;
}

// An empty result gives null for a column that exists. The reference holds until the query is
// closed, run again or given new SQL.
const Value& Query::value(int column) const {
    if (column < 0 || column >= columnCount())
        throw platform::Error("EDatabaseError", "Column " + std::to_string(column) +
                                                    " not found in: " + firstLine(sql_));
    return rows_.empty() ? kNull : rows_[current_][column];
}

// Case is ignored. Where two columns share a name the first wins, and the other can be read only
// by its index.
const Value& Query::value(std::string_view column) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (sameName(columns_[i], column))
            return rows_.empty() ? kNull : rows_[current_][i];
    throw platform::Error("EDatabaseError", "Field '" + std::string(column) + "' not found");
}

// Here and in the readers below, an empty result is converted like a null field, while an unknown
// column throws.
std::int64_t Query::asInt(std::string_view column, std::int64_t ifNull) const {
    return toInt(value(column), ifNull, column);
}

double Query::asDouble(std::string_view column, double ifNull) const {
    return toDouble(value(column), ifNull, column);
}

std::string Query::asString(std::string_view column, std::string_view ifNull) const {
    return toString(value(column), ifNull, column);
}

os::Date Query::asDate(std::string_view column, os::Date ifNull) const {
    return toDate(value(column), ifNull, column);
}

os::TimeOfDay Query::asTime(std::string_view column, os::TimeOfDay ifNull) const {
    return toTime(value(column), ifNull, column);
}

os::DateTime Query::asDateTime(std::string_view column, os::DateTime ifNull) const {
    return toDateTime(value(column), ifNull, column);
}

} // namespace db
