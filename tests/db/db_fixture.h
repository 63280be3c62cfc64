#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <string>

/// A fresh home and a connection to its LAMBRE copy with a transaction and a query on it.
class StoreDatabase : public testing::Test {
protected:
    StoreDatabase() {
        database.setDatabaseName(home.location("LAMBRE"));
        database.setLogin("SYSDBA", "");
        database.connect();
    }

    /// The rows of `sql` as text: columns joined by "|", rows by ";".
    std::string rowsOf(const std::string& sql) {
        db::Transaction reader(database);
        db::Query query(database, reader);
        query.setSql(sql);
        query.open();
        std::string text;
        for (; !query.eof(); query.next()) {
            if (!text.empty())
                text += ';';
            for (int i = 0; i < query.columnCount(); ++i)
                text += (i ? "|" : "") + db::toString(query.value(i), "null", "");
        }
        return text;
    }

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
