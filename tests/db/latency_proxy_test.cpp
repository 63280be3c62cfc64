// The latency fixture in front of the test server: it delays each direction and counts round
// trips, so that a statement's cost at a distance can be counted.
#include "db_fixture.h"
#include "support/latency_proxy.h"
#include "support/server_access.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Every test talks to the server through the proxy, since SetUp builds the database name from the
// proxy's node. A test runs a query once to settle it, then measures the repeat with roundTripsOf
// and compares counts.
class ThroughProxy : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so the proxy stays empty and the test body does not run.
        if (calc::test::testServer().empty())
            GTEST_SKIP() << "CALC_FB_SERVER is not set (scripts/test sets it)";
        calc::test::shareWithServer(home.location("LAMBRE"));
        proxy.emplace(calc::test::testServer(), 3050);
        database.setDatabaseName(proxy->node() + ":" + home.location("LAMBRE"));
        database.setLogin("SYSDBA", calc::test::serverPassword());
        database.connect();
    }

    /// The round trips `action` costs.
    template <class Action> std::uint64_t roundTripsOf(Action action) {
        // The reset leaves out what went before, such as the connect and the first open.
        proxy->resetRoundTrips();
        action();
        return proxy->roundTrips();
    }

    // Members are destroyed in reverse order: the database goes first, while its proxy and its
    // files still exist.
    calc::test::TempHome home;
    std::optional<calc::test::LatencyProxy> proxy;
    db::Database database;
};

TEST_F(ThroughProxy, CountsEachRequestAndItsReplyAndDelaysBothWays) {
    db::Transaction reads(database, db::Transaction::Access::ReadOnly);
    db::Query query(database, reads);
    query.setSql("select count(*) as n from rdb$relations");
    query.open(); // prepared and the read transaction started
    const std::uint64_t once = roundTripsOf([&] { query.open(); });
    EXPECT_GE(once, 1u);
    EXPECT_EQ(roundTripsOf([&] { query.open(); }), once) << "the same work, the same count";
    EXPECT_GT(query.asInt("n"), 0);

    proxy->setOneWayDelay(20ms);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(roundTripsOf([&] { query.open(); }), once);
    // Each round trip is delayed once each way, 20 + 20 = 40 ms, so a count of 2 must take at
    // least 80 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - started, once * 40ms);
}

TEST_F(ThroughProxy, AReadOnTheKeptReadTransactionCostsNoTransactionRoundTrips) {
    db::Transaction writes(database);
    db::Query write(database, writes);
    db::Transaction reads(database, db::Transaction::Access::ReadOnly);
    db::Query read(database, reads);
    read.setSql("select count(*) as n from produtos");
    read.open();
    // The restart is inside the count on purpose: the bare open further down must cost the same,
    // which shows that the restart adds nothing.
    const std::uint64_t kept = roundTripsOf([&] {
        reads.restart();
        read.open();
    });
    write.setSql("insert into produtos (codigo) values (1)");
    write.execCommitted();
    // `fresh` has the same text as `read`, and the sum leaves no room for a prepare: if kept is 1,
    // exactly 3 are expected.
    EXPECT_EQ(roundTripsOf([&] {
                  writes.restart();
                  db::Query fresh(database, writes);
                  fresh.setSql("select count(*) as n from produtos");
                  fresh.open();
                  writes.commit();
              }),
              kept + 2)
        << "a transaction of its own adds its start and its commit";
    EXPECT_EQ(roundTripsOf([&] { read.open(); }), kept);
    EXPECT_EQ(read.asInt("n"), 1);
}

} // namespace
