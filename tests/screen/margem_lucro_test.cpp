/*
 * Checks the margin as a percentage of the price: zero for a price of zero, and otherwise rounded
 * to two decimals.
 */
#include "screen/margem_lucro.h"

#include <gtest/gtest.h>

namespace {

TEST(MargemLucro, IsZeroForAPriceOfZero) {
    EXPECT_EQ(calc::MargemLucro(0, 150), 0);
    EXPECT_EQ(calc::MargemLucro(0, 0), 0);
}

TEST(MargemLucro, RoundsToTwoDecimalsWithTiesToEven) {
    struct Caso {
        double preco, custo, margem;
    };
    // The cases follow (price - cost) / price * 100: 8 and 7 give 12.5, and 100 and 150 give -50.
    for (const Caso& caso : {
             Caso{1499, 1100, 26.62},    // 26,6177...
             Caso{1000, 878.75, 12.12},  // exactly 12,125: to even
             Caso{1000, 876.25, 12.38},  // exactly 12,375: to even
             Caso{1000, 1001.25, -0.12}, // exactly -0,125: to even
             Caso{8, 7, 12.5},
             Caso{100, 150, -50},
         })
        EXPECT_DOUBLE_EQ(calc::MargemLucro(caso.preco, caso.custo), caso.margem)
            << caso.preco << " " << caso.custo;
}

} // namespace
