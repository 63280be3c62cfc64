// Switches between databases on kept attachments, on embedded files and through the server:
// what a switch ends, what it takes again, and when it attaches anew.
#include "db_fixture.h"
#include "platform/db/side_by_side.h"
#include "support/server_access.h"

#include <filesystem>

namespace {

/// One connection switched between the stores of a fresh home, beside an observer of its own
/// on LAMBRE; the parameter says whether they go through the server.
class KeptAttachments : public testing::TestWithParam<bool> {
protected:
    // Leaves `database` on LAMBRE with one attachment made, which is where the attachCount figures
    // in the tests start. The observer is a connection of its own and does not add to them.
    void SetUp() override {
        if (onServer()) {
            // A skip in SetUp also keeps the test body from running, so the server variant needs
            // no further check.
            if (calc::test::testServer().empty())
                GTEST_SKIP() << "CALC_FB_SERVER is not set (scripts/test sets it)";
            for (const char* key : {"LAMBRE", "CIRVA", "SIBELAN", "KTV-1"})
                calc::test::shareWithServer(home.location(key));
        }
        database.setLogin("SYSDBA", password());
        database.switchTo(location("LAMBRE"));
        observer.setDatabaseName(location("LAMBRE"));
        observer.setLogin("SYSDBA", password());
        observer.connect();
    }

    bool onServer() const { return GetParam(); }
    std::string password() const { return onServer() ? calc::test::serverPassword() : ""; }
    // Through the server a database is named "server:path", on embedded files by its path alone.
    std::string location(const char* key) const {
        return onServer() ? calc::test::testServer() + ":" + home.location(key)
                          : home.location(key);
    }

    /// The engine's number of the connection's attachment.
    std::string attachmentId() {
        // rdb$database has a single row, so this gives one number. The same number after a switch
        // means the attachment was taken again, another that a new one was made.
        return calc::test::rowsOf(database, "select current_connection from rdb$database");
    }

    /// The user attachments to LAMBRE other than the observer's.
    std::string othersOnLambre() {
        // The system flag leaves out the engine's own attachments. Kept attachments count as well,
        // since the engine sees them as open.
        return calc::test::rowsOf(observer,
                                  "select count(*) from mon$attachments where mon$system_flag = 0 "
                                  "and mon$attachment_id <> current_connection");
    }

    /// Runs `sql` on LAMBRE through the observer and commits it, as another program would.
    void onLambre(const std::string& sql) {
        // The transaction is local to the call, so the observer holds no lock once it returns.
        db::Transaction writer(observer);
        db::Query statement(observer, writer);
        statement.setSql(sql);
        statement.execCommitted();
    }

    // Members are destroyed in reverse order: the connections go before the home that holds their
    // files, and the query and transaction before the database they refer to.
    calc::test::TempHome home;
    db::Database database;
    db::Transaction transaction{database};
    db::Query query{database, transaction};
    db::Database observer;
};

INSTANTIATE_TEST_SUITE_P(EmbeddedAndServer, KeptAttachments, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Gives the variants readable names, ending in /Embedded and /Server.
                             return info.param ? "Server" : "Embedded";
                         });

TEST_P(KeptAttachments, ASwitchEndsTheWorkAndASwitchBackTakesTheSameAttachmentAgain) {
    const std::string lambre = attachmentId();
    query.setSql("insert into produtos (codigo, nome) values (7, 'CAMARA')");
    query.exec(); // not committed
    database.switchTo(location("CIRVA"));
    // The switch ended the transaction, taking the uncommitted row with it.
    EXPECT_FALSE(transaction.active());
    EXPECT_EQ(database.keptAttachments(), 1u);
    EXPECT_EQ(othersOnLambre(), "1");
    // Rolled back, and the kept attachment holds nothing: another writer takes the key at once.
    onLambre("insert into produtos (codigo, nome) values (7, 'PNEU')");

    database.switchTo(location("LAMBRE"));
    EXPECT_EQ(attachmentId(), lambre);
    // One attachment for LAMBRE and one for CIRVA; the way back made none.
    EXPECT_EQ(database.attachCount(), 2u);
    query.setSql("select nome from produtos where codigo = :codigo");
    query.setInt("codigo", 7);
    query.open();
    EXPECT_EQ(query.asString("nome"), "PNEU");
    // Back and forth again: nothing more is attached.
    database.switchTo(location("CIRVA"));
    database.switchTo(location("LAMBRE"));
    // Neither the SQL nor the parameter is set again: the statement must still work on the
    // attachment taken back.
    query.open(); // the statement prepared before the trip
    EXPECT_EQ(query.asString("nome"), "PNEU");
    EXPECT_EQ(database.attachCount(), 2u);

    // Keeping none: every switch detaches and attaches, as a disconnect and a connect.
    database.setMostKeptAttachments(0);
    // Lowering the bound closes what is already kept, here CIRVA's attachment, without waiting for
    // the next switch.
    EXPECT_EQ(database.keptAttachments(), 0u);
    database.switchTo(location("CIRVA"));
    EXPECT_EQ(othersOnLambre(), "0");
    database.switchTo(location("LAMBRE"));
    EXPECT_NE(attachmentId(), lambre);
    // The two from before, then CIRVA and LAMBRE attached once more.
    EXPECT_EQ(database.attachCount(), 4u);
}

TEST_P(KeptAttachments, TheLeastRecentlyLeftIsClosedBeyondTheBound) {
    database.setMostKeptAttachments(2);
    // Leaving LAMBRE, CIRVA and SIBELAN in turn would keep three; with a bound of 2, the arrival
    // at KTV-1 costs LAMBRE its attachment.
    for (const char* key : {"CIRVA", "SIBELAN", "KTV-1"})
        database.switchTo(location(key));
    EXPECT_EQ(database.keptAttachments(), 2u);
    EXPECT_EQ(othersOnLambre(), "0"); // LAMBRE was left first
    database.switchTo(location("CIRVA"));
    // Still the four first visits: CIRVA was among the kept ones.
    EXPECT_EQ(database.attachCount(), 4u);
    database.switchTo(location("LAMBRE"));
    // LAMBRE was closed, so returning to it takes a fifth.
    EXPECT_EQ(database.attachCount(), 5u);
}

TEST_P(KeptAttachments, AKeptAttachmentEndedElsewhereIsReplacedByAFreshOne) {
    const std::string lambre = attachmentId();
    database.switchTo(location("CIRVA"));
    // Deleting the row from mon$attachments makes the engine end that attachment, while `database`
    // still holds it as kept.
    onLambre("delete from mon$attachments where mon$attachment_id = " + lambre);
    database.switchTo(location("LAMBRE"));
    EXPECT_NE(attachmentId(), lambre);
    // LAMBRE, CIRVA and the replacement for LAMBRE. The caller sees no error from the dead one.
    EXPECT_EQ(database.attachCount(), 3u);
}

TEST_P(KeptAttachments, AFailedSwitchLeavesTheConnectionClosedOnTheNewNameAndKeepsTheOldOne) {
    const std::string missing =
        onServer() ? calc::test::testServer() + ":/nao/existe.fdb" : home.path() + "nao-existe.fdb";
    const std::string error = errorOf([&] { database.switchTo(missing); });
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_FALSE(database.connected());
    // The connection does not fall back to LAMBRE: it takes the new name although nothing was
    // opened there.
    EXPECT_EQ(database.databaseName(), missing);
    database.switchTo(location("LAMBRE"));
    // The failed attempt is not counted, and LAMBRE's attachment was kept through it.
    EXPECT_EQ(database.attachCount(), 1u);
}

TEST_P(KeptAttachments, DisconnectClosesEveryKeptAttachment) {
    database.switchTo(location("CIRVA"));
    database.switchTo(location("SIBELAN"));
    // At this point LAMBRE and CIRVA are kept and SIBELAN is in use.
    EXPECT_EQ(othersOnLambre(), "1");
    database.disconnect();
    EXPECT_EQ(database.keptAttachments(), 0u);
    EXPECT_EQ(othersOnLambre(), "0");
    database.switchTo(location("LAMBRE"));
    // Three attachments before the disconnect and a new one after it, as nothing was left to take
    // again.
    EXPECT_EQ(database.attachCount(), 4u);
}

TEST_P(KeptAttachments, SideBySideVisitsReadOnTheKeptAttachmentsAndKeepThemAfterwards) {
    const std::string lambre = attachmentId();
    database.switchTo(location("CIRVA"));
    query.setSql("insert into produtos (codigo) values (8)");
    query.exec(); // not committed: a visit ends it as a switch would
    const std::string missing =
        onServer() ? calc::test::testServer() + ":/nao/existe.fdb" : home.path() + "nao-existe.fdb";
    // Apart from the three stores, the list has an empty name and a database that does not exist,
    // to show that neither stops the others.
    const std::vector<std::string> names = {location("LAMBRE"), location("CIRVA"), "", missing,
                                            location("SIBELAN")};
    // Sized beforehand, so each visit writes to the element of its own index and the vector never
    // grows meanwhile.
    std::vector<std::string> seen(names.size());
    const auto visit = [&](db::Database& banco, std::size_t i) {
        seen[i] =
            calc::test::rowsOf(banco, "select current_connection || '/' || count(*) from produtos");
    };
    {
        // The results are read right below, so the visits must be over when the constructor
        // returns.
        const db::SideBySide visits(database, names, visit);
        EXPECT_FALSE(transaction.active());
        EXPECT_FALSE(database.connected());
        EXPECT_EQ(seen[0], lambre + "/0") << "LAMBRE's kept attachment";
        // Only the count after the slash is compared, because CIRVA's attachment number is not
        // known here. A 0 shows that the uncommitted row 8 was rolled back.
        EXPECT_EQ(seen[1], seen[1].substr(0, seen[1].find('/')) + "/0") << "rolled back";
        EXPECT_EQ(seen[2], "") << "an empty name is not visited";
        EXPECT_FALSE(visits.error(2));
        // The error is stored as an exception pointer and must be thrown again to read its
        // message.
        const std::string error = errorOf([&] { std::rethrow_exception(visits.error(3)); });
        EXPECT_NE(error.find(missing), std::string::npos) << error;
        EXPECT_EQ(seen[3], "");
        EXPECT_FALSE(visits.error(4));
    }
    // LAMBRE, CIRVA and SIBELAN are all kept, since `database` itself stands on none of them after
    // the visits.
    EXPECT_EQ(database.keptAttachments(), 3u);
    EXPECT_EQ(database.attachCount(), 3u) << "SIBELAN attached anew; the others were kept";

    const std::vector<std::string> first = seen;
    { const db::SideBySide again(database, names, visit); }
    // Each text starts with the attachment number, so equal texts mean the same attachments served
    // the second round.
    EXPECT_EQ(seen, first) << "the same attachments again";
    EXPECT_EQ(database.attachCount(), 3u);
    database.switchTo(location("CIRVA"));
    EXPECT_EQ(database.attachCount(), 3u);
    // An ordinary switch also takes the attachment that the visit to CIRVA used.
    EXPECT_EQ(attachmentId() + "/0", seen[1]);
}

/// A connection that visited LAMBRE and stands on CIRVA, on embedded files.
class KeptFileAttachments : public testing::Test {
protected:
    // Leaves two attachments made: LAMBRE's, now kept, and CIRVA's, in use.
    KeptFileAttachments() {
        database.setLogin("SYSDBA", "");
        database.switchTo(home.location("LAMBRE"));
        database.switchTo(home.location("CIRVA"));
    }

    calc::test::TempHome home;
    db::Database database;
};

TEST_F(KeptFileAttachments, AFileMovedAwayFailsTheSwitchAsBeforeAndOpensOnceBack) {
    const std::string away = home.path() + "longe.fdb";
    // The kept attachment must not hide that the file is gone: the switch has to fail and name the
    // path, as a fresh attach would.
    std::filesystem::rename(home.location("LAMBRE"), away);
    const std::string error = errorOf([&] { database.switchTo(home.location("LAMBRE")); });
    EXPECT_NE(error.find(home.location("LAMBRE")), std::string::npos) << error;
    EXPECT_FALSE(database.connected());

    std::filesystem::rename(away, home.location("LAMBRE"));
    database.switchTo(home.location("LAMBRE"));
    EXPECT_TRUE(database.connected());
    // The two from the fixture and one made after the file came back; the failed switch in between
    // does not count.
    EXPECT_EQ(database.attachCount(), 3u);
}

TEST_F(KeptFileAttachments, AnotherLoginAttachesAnew) {
    // LAMBRE's kept attachment was made as SYSDBA. Taking it again would leave the new login
    // without effect, which current_user would show.
    database.setLogin("ANA", "");
    database.switchTo(home.location("LAMBRE"));
    EXPECT_EQ(calc::test::rowsOf(database, "select current_user from rdb$database"), "ANA");
    EXPECT_EQ(database.attachCount(), 3u);
}

} // namespace
