/*
 * Checks how a database location is split into server and path, and how the server's host is then
 * exchanged for an address. The second test feeds the result of serverOf into withAddress, so it
 * relies on the splitting the first one checks. Both work on strings alone and need no server.
 */
#include "platform/db/location.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(Location, TheServerIsReadAsTheClientReadsItAndPathsHaveNone) {
    struct Case {
        const char* location;
        const char* host; // nullptr: no server, the embedded engine opens it
        const char* port;
    };
    // A colon alone does not make a server: "servidor:" lacks a path and ":/dados/loja.fdb" lacks
    // a host. In "servidor/gds_db:C:\\dados\\loja.fdb" the first colon ends the server part, and
    // the drive's colon belongs to the path. Brackets around an IPv6 host are taken off.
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
        if (c.host == nullptr) {
            EXPECT_FALSE(server) << c.location;
            continue;
        }
        // ASSERT, not EXPECT, because the next lines dereference the result.
        ASSERT_TRUE(server) << c.location;
        EXPECT_EQ(server->host, c.host) << c.location;
        EXPECT_EQ(server->port, c.port) << c.location;
    }
}

TEST(Location, TheHostIsReplacedByTheAddressThatAnsweredAndTheRestStays) {
    const std::pair<const char*, const char*> cases[] = {
        {"servidor:/dados/loja.fdb", "10.0.0.7:/dados/loja.fdb"},
        {"servidor/3051:/dados/loja.fdb", "10.0.0.7/3051:/dados/loja.fdb"},
        {"inet://servidor:3052//dados/loja.fdb", "inet://10.0.0.7:3052//dados/loja.fdb"},
        {"inet4://servidor/dados/loja.fdb", "inet4://10.0.0.7/dados/loja.fdb"},
    };
    // serverOf is dereferenced unchecked, so every location added here must name a server.
    for (const auto& [location, expected] : cases)
        EXPECT_EQ(db::withAddress(location, *db::serverOf(location), "10.0.0.7"), expected);
    const char* v6 = "servidor/3051:/dados/loja.fdb";
    // The address is passed bare and gets its brackets in the result, where its own colons would
    // otherwise run into the separator.
    EXPECT_EQ(db::withAddress(v6, *db::serverOf(v6), "fd00::7"), "[fd00::7]/3051:/dados/loja.fdb");
    const char* bracketed = "inet6://[::1]:3053//dados/loja.fdb";
    // The host is "::1" without brackets, yet the old pair must be replaced too, not doubled.
    EXPECT_EQ(db::withAddress(bracketed, *db::serverOf(bracketed), "fd00::7"),
              "inet6://[fd00::7]:3053//dados/loja.fdb");
}

} // namespace
