#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "support/store_sql.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <string>

/// A fresh home and a connection to its LAMBRE copy with a transaction and a query on it.
class StoreDatabase : public testing::Test {
protected:
    StoreDatabase() { calc::test::connectAsSysdba(database, home.location("LAMBRE")); }

    /// The rows of `sql` as text: columns joined by "|", rows by ";".
    std::string rowsOf(const std::string& sql) { return calc::test::rowsOf(database, sql); }

    calc::test::TempHome home;
    db::Database database;
    db::Transaction transaction{database};
    db::Query query{database, transaction};
};

/// The message of the platform::Error that `action` throws, prefixed by its class name.
template <class Action> std::string errorOf(Action action) {
    try {
        action();
    } catch (const platform::Error& error) {
        return error.className() + ": " + error.what();
    }
    return "no error";
}
