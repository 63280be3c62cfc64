// Statements and queries run straight on a store database: sql and expect-sql.

#include "host/script/commands.h"
#include "host/script/session.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "platform/ui/script_error.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace script {
namespace {

// The runner's own connection: an embedded location checks no password; for a server
// location the password comes from ISC_PASSWORD, the client library's own variable.
constexpr const char* User = "SYSDBA";

std::string serverPassword() {
    const char* password = std::getenv("ISC_PASSWORD");
    return password != nullptr ? password : "";
}

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string isoDate(const os::Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return text;
}

std::string isoTime(const os::TimeOfDay& t) {
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

/// A value as expect-sql writes it: numbers in shortest round-trip form with ".", dates
/// yyyy-mm-dd, times hh:nn:ss, null as "null".
std::string valueText(const db::Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(std::int64_t n) const { return std::to_string(n); }
        std::string operator()(double d) const {
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, d).ptr;
            return std::string(text, end);
        }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const os::Date& d) const { return isoDate(d); }
        std::string operator()(const os::TimeOfDay& t) const { return isoTime(t); }
        std::string operator()(const os::DateTime& m) const {
            return isoDate(m.date) + " " + isoTime(m.time);
        }
    };
    return std::visit(Visitor{}, value);
}

struct Connection {
    explicit Connection(const std::string& location) {
        database.setDatabaseName(location);
        database.setLogin(User, serverPassword());
        database.connect();
    }
    db::Database database;
    db::Transaction transaction{database};
    db::Query query{database, transaction};
};

/// The rows of `sql` as expect-sql writes them: columns joined by "|", rows by ";".
std::string queryRows(db::Query& query, const std::string& sql) {
    query.setSql(sql);
    query.open();
    std::string rows;
    for (bool firstRow = true; !query.eof(); query.next(), firstRow = false) {
        if (!firstRow)
            rows += ";";
        for (int column = 0; column < query.columnCount(); ++column)
            rows += (column > 0 ? "|" : "") + valueText(query.value(column));
    }
    return rows;
}

/// Runs `work` on the runner's own connection to KEY's database. Its errors fail the line: they
/// are the script's, never the screen's, so they must not reach the screen's error box.
template <class Work> void onDatabase(Session& session, const std::string& key, Work work) {
    try {
        Connection connection(session.databaseLocation(key));
        work(connection);
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& error) {
        throw ui::ScriptError(platform::errorClassName(error) + ": " + error.what());
    }
}

void sqlCommand(Session& session, const Arguments& args) {
    onDatabase(session, args[0], [&](Connection& connection) {
        connection.query.setSql(args[1]);
        connection.query.execCommitted();
    });
}

void expectSqlCommand(Session& session, const Arguments& args) {
    std::string rows;
    onDatabase(session, args[0],
               [&](Connection& connection) { rows = queryRows(connection.query, args[1]); });
    session.check(rows == args[2], quote(args[2]), quote(rows));
}

constexpr CommandSpec commands[] = {
    {"sql", 2, 2, sqlCommand, "sql KEY STATEMENT"},
    {"expect-sql", 3, 3, expectSqlCommand, "expect-sql KEY QUERY RESULT"},
};

} // namespace

std::span<const CommandSpec> sqlCommands() {
    return commands;
}

} // namespace script
