/*
 * Checks how db::serverOf splits a database location into host and port, using one table of plain
 * paths, host prefixes and inet URLs. A location without a server must give an empty result, not
 * an empty host, and each check's message names the location that failed.
 */
#include "platform/db/location.h"

#include <gtest/gtest.h>

namespace {

TEST(Location, TheServerIsReadAsTheClientReadsItAndPathsHaveNone) {
    struct Case {
        const char* location;
        const char* host; // nullptr: no server, the embedded engine opens it
        const char* port;
    };
    const Case cases[] = {
        {"/dados/loja.fdb", nullptr, ""},
        {"loja.fdb", nullptr, ""},
        {"", nullptr, ""},
        {"/dados/a:b.fdb", nullptr, ""},
        {"./a:b.fdb", nullptr, ""},
        {"servidor:", nullptr, ""},
        {":/dados/loja.fdb", nullptr, ""},
        {"127.0.0.1:/dados/loja.fdb", "127.0.0.1", ""},
        {"servidor/3051:/dados/loja.fdb", "servidor", "3051"},
        {"servidor/gds_db:C:\\dados\\loja.fdb", "servidor", "gds_db"},
        {"[::1]:/dados/loja.fdb", "::1", ""},
        {"[::1]/3051:/dados/loja.fdb", "::1", "3051"},
        {"inet://servidor:3052//dados/loja.fdb", "servidor", "3052"},
        {"inet4://servidor/dados/loja.fdb", "servidor", ""},
        {"inet6://[::1]:3053//dados/loja.fdb", "::1", "3053"},
    };
    for (const Case& c : cases) {
        const auto server = db::serverOf(c.location);
        // A null host marks a location that must yield no server. The result is then empty and has
        // no host or port to compare, so the loop moves on.
        if (c.host == nullptr) {
            EXPECT_FALSE(server) << c.location;
            continue;
        }
        ASSERT_TRUE(server) << c.location;
        EXPECT_EQ(server->host, c.host) << c.location;
        EXPECT_EQ(server->port, c.port) << c.location;
    }
}

} // namespace
