// Rows held compactly give back every value as it was put in.

#include "platform/dataset/row_table.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using dataset::Row;
using dataset::RowTable;
using dataset::Value;

namespace {

// Doubles by their bits, so -0.0 differs from 0.0.
bool sameBits(const Row& a, const Row& b) {
    if (a.size() != b.size())
        return false;
    for (size_t f = 0; f < a.size(); ++f) {
        const auto* x = std::get_if<double>(&a[f]);
        const auto* y = std::get_if<double>(&b[f]);
        // Only two doubles are compared by bits. Any other pair, a double against a text included,
        // goes through the variant's own comparison, which also tells the types apart.
        if (x && y ? std::bit_cast<std::uint64_t>(*x) != std::bit_cast<std::uint64_t>(*y)
                   : a[f] != b[f])
            return false;
    }
    return true;
}

TEST(RowTable, GivesBackEveryValueAsItWasPut) {
    // Covers an empty text beside an absent value, a null inside a text, a very long text and a
    // row without values.
    const std::vector<Row> rows = {
        {std::int32_t{-1}, -0.0, std::string(""), Value{}},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<double>::denorm_min(),
         std::string(127, 'x'), std::string(128, 'y')},
        {Value{}, Value{}, std::string(20'000, 'z') + "ÇÃO\x01", std::string("a\0b", 3)},
        {},
    };
    RowTable table(rows);
    ASSERT_EQ(table.size(), rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_TRUE(sameBits(table[r], rows[r])) << r;
        // Rows have at most 4 values, so field 4 lies past the end of each, and value() must give
        // an empty Value there.
        for (size_t f = 0; f < 5; ++f)
            EXPECT_EQ(table.value(r, f), f < rows[r].size() ? rows[r][f] : Value{}) << r << f;
    }

    // Rows 0, 1, 2, 3 become 2, 1, 2, 3 after the assignment and 2, 2, 3 after the erasure.
    table.assign(0, rows[2]);
    table.erase(1);
    EXPECT_EQ(table, (RowTable{rows[2], rows[2], rows[3]}));
    EXPECT_EQ(std::vector<Row>(table), (std::vector<Row>{rows[2], rows[2], rows[3]}));
    EXPECT_FALSE(table == RowTable(rows));
    size_t walked = 0;
    for (const Row& row : table)
        EXPECT_EQ(row, table[walked++]);
    EXPECT_EQ(walked, 3u);
}

} // namespace
