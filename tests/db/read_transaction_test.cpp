// Read-only transactions: the attachment's one kept read transaction, seen through any number
// of Transaction objects, reads what a fresh read-committed transaction would.
#include "db_fixture.h"

namespace {

class ReadTransaction : public StoreDatabase {
protected:
    /// The engine's number of the transaction `reader` runs on.
    std::int64_t transactionNumber() {
        reader.restart();
        readerQuery.setSql("select current_transaction as t from rdb$database");
        readerQuery.open();
        return readerQuery.asInt("t");
    }

    std::int64_t countOfProducts() {
        reader.restart();
        readerQuery.setSql("select count(*) as n from produtos");
        readerQuery.open();
        return readerQuery.asInt("n");
    }

    db::Transaction reader{database, db::Transaction::Access::ReadOnly};
    db::Query readerQuery{database, reader};
};

TEST_F(ReadTransaction, EveryReadSeesWhatWasCommittedBeforeItOnOneKeptTransaction) {
    const std::int64_t first = transactionNumber();
    EXPECT_EQ(countOfProducts(), 0);

    db::Database other;
    calc::test::connectAsSysdba(other, home.location("LAMBRE"));
    db::Transaction otherTransaction(other);
    db::Query otherQuery(other, otherTransaction);
    otherQuery.setSql("insert into produtos (codigo) values (1)");
    otherQuery.exec();
    EXPECT_EQ(countOfProducts(), 0) << "uncommitted work is never seen, nor waited for";
    otherTransaction.commit();
    EXPECT_EQ(countOfProducts(), 1);

    // A write of this connection, committed in its own transaction, is seen at once too.
    query.setSql("insert into produtos (codigo) values (2)");
    query.execCommitted();
    EXPECT_EQ(countOfProducts(), 2);

    // Another read-only transaction object shares the same engine transaction.
    db::Transaction second(database, db::Transaction::Access::ReadOnly);
    db::Query secondQuery(database, second);
    secondQuery.setSql("select current_transaction as t from rdb$database");
    secondQuery.open();
    EXPECT_EQ(secondQuery.asInt("t"), first);
    EXPECT_EQ(transactionNumber(), first);
}

TEST_F(ReadTransaction, AWriteFailsAndTheNextReadWorks) {
    readerQuery.setSql("insert into produtos (codigo) values (3)");
    const std::string error = errorOf([&] { readerQuery.exec(); });
    EXPECT_EQ(error.substr(0, 19), "EIBInterBaseError: ") << error;
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(countOfProducts(), 0);
}

TEST_F(ReadTransaction, ASwitchKeepsItWithTheAttachmentAndADisconnectEndsIt) {
    const std::string lambre = home.location("LAMBRE");
    const std::int64_t onLambre = transactionNumber();
    database.switchTo(home.location("CIRVA"));
    EXPECT_FALSE(reader.active());
    EXPECT_EQ(countOfProducts(), 0);
    database.switchTo(lambre);
    EXPECT_EQ(transactionNumber(), onLambre) << "taken again with its kept attachment";

    database.disconnect();
    EXPECT_FALSE(reader.active());
    database.connect();
    EXPECT_GT(transactionNumber(), onLambre) << "a new attachment starts a new one";
}

} // namespace
