/*
 * Checks that a text of three comma-separated numbers becomes the three wait bounds, and that
 * malformed text gives no result.
 */
#include "platform/db/wait_bounds.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(WaitBounds, AreReadAsConnectStatementCancelInWholeSecondsOfAtLeastOne) {
    const auto bounds = db::parseWaitBounds("2,45,1");
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->connect, 2s);
    EXPECT_EQ(bounds->statement, 45s);
    EXPECT_EQ(bounds->cancel, 1s);
    // Refusal is whole: "0,30,5" has two usable numbers, yet nothing is returned.
    for (const char* refused :
         {"", "10,30", "10,30,5,", "10,30,5,1", "0,30,5", "-1,30,5", "a,b,c", "10,30,5s",
          " 10,30,5", "10;30;5", "10,,5", "99999999999999999999,1,1"})
        EXPECT_FALSE(db::parseWaitBounds(refused)) << refused;
}

} // namespace
