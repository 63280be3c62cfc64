// Prices written straight into a product's six price columns: six given prices, or the six a
// 30-day price gives by the ratios of the code's table and, at three stores, the counter factor.
#include "saving/precos_diretos.h"
#include "support/store_sql.h"
#include "support/tela_aberta.h"

#include <gtest/gtest.h>
#include <string>

namespace calc {
namespace {

TEST(PrecosPor30Dias, RatiosOfEachTableAndTheCounterFactorOfThreeStores) {
    // The ratio is a division: 100 / 0.985 = 101.5228..., where multiplying by 1.015 would give
    // 101.5. The fourth price divides by 0.985 once more.
    constexpr double t50 = 100 / 0.985; // the 30/60 price of tables 50 000 and 80 000
    struct Caso {
        int codigo;
        double x;
        const char* loja;
        std::array<double, 6> precos;
    };
    // At ordinary stores the sixth price is the fifth plus 5%: 105 * 1.05 = 110.25. At PARVILOT,
    // KTV-1 and KT-OSVEL the fifth is the 30-day price times a factor that depends on that price,
    // and the sixth is the fifth plus 10%: 20 * 1.13 = 22.6, then 24.86. The rows at 18 and 17.99
    // sit on both sides of the step from 1.13 to 1.2.
    const Caso casos[] = {
        {1'000'000, 100, "LAMBRE", {95.5, 100, 102.5, 105, 105, 110.25}},
        {4'999'999, 100, "KTW-1", {95.5, 100, 102.5, 105, 105, 110.25}}, // not one of the three
        {5'000'000, 100, "LAMBRE", {97, 100, t50, t50 / 0.985, t50 / 0.985, t50 / 0.985 * 1.05}},
        {6'000'000, 100, "LAMBRE", {99, 100, 101, 102.01, 102.01, 102.01 * 1.05}},
        {7'999'999, 100, "LAMBRE", {99, 100, 101, 102.01, 102.01, 102.01 * 1.05}},
        {8'000'000, 100, "LAMBRE", {97, 100, t50, t50 / 0.985, t50 / 0.985, t50 / 0.985 * 1.05}},
        {9'999'999, 100, "KT-FERUNDA", {97, 100, 97, 97, 97, 97 * 1.05}},
        {1'000'000, 20, "PARVILOT", {19.1, 20, 20.5, 21, 20 * 1.13, 20 * 1.13 * 1.1}},
        {1'000'000, 18, "KTV-1", {17.19, 18, 18.45, 18.9, 18 * 1.13, 18 * 1.13 * 1.1}},
        {1'000'000,
         17.99,
         "KT-OSVEL",
         {17.99 * 0.955, 17.99, 17.99 * 1.025, 17.99 * 1.05, 17.99 * 1.2, 17.99 * 1.2 * 1.1}},
        {1'000'000, -10, "PARVILOT", {-9.55, -10, -10.25, -10.5, -10, -11}}, // factor 1,0
    };
    for (const Caso& c : casos) {
        const auto precos = PrecosPor30Dias(c.codigo, c.x, c.loja);
        // An empty result must end the test here, since the loop below dereferences it.
        ASSERT_TRUE(precos) << c.codigo;
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR((*precos)[i], c.precos[i], 1e-9)
                << c.codigo << " at " << c.loja << " from " << c.x << ", price " << i + 1;
    }
}

TEST(PrecosPor30Dias, NothingOutsideTheProductCodes) {
    // 999'999 and 10'000'000 are the nearest codes on either side of the accepted range, 1'000'000
    // to 9'999'999.
    for (int codigo : {0, 999'999, 10'000'000, -1'000'000})
        EXPECT_FALSE(PrecosPor30Dias(codigo, 100, "LAMBRE")) << codigo;
}

// Rows are inserted into the database of a named store but read back through the screen's own
// connection, so a test for another store has to choose it on the screen first.
class PrecosDiretos : public test::TelaAberta {
protected:
    PrecosDiretos() : TelaAberta({.aberta = true}) {}

    /// A product of `codigo` on the store `loja` with prices 1 … 6 and a few other columns set.
    void produto(const std::string& loja, int codigo) {
        const std::string c = std::to_string(codigo);
        // The nine values differ from one another, so a price written to the wrong column, or a
        // change to the last three columns, shows in the text precos() returns.
        executar(loja, "Insert Into Produtos (Codigo, Codigo_Referencia, Nome, Lambre1, Lambre2, "
                       "Lambre3, Lambre4, Lambre5, Lambre6, LambreAnt1, Custo_Saida, Quant1) "
                       "Values (" +
                           c + ", " + c + ", 'SELIM', 1, 2, 3, 4, 5, 6, 7, 8, 9)");
    }

    /// The six prices of `codigo` on the connected store, then LambreAnt1, Custo_Saida, Quant1.
    std::string precos(int codigo) {
        return test::rowsOf(tela->AIBKVL, "Select Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, "
                                          "Lambre6, LambreAnt1, Custo_Saida, Quant1 From "
                                          "Produtos Where Codigo = " +
                                              std::to_string(codigo));
    }
};

TEST_F(PrecosDiretos, SixPricesRoundedHalfToEvenAndNothingElse) {
    produto("LAMBRE", 1000001);
    produto("LAMBRE", 5000001);
    // 10.125 and 10.375 are exact in binary, so they are true ties and go to the even cent: 10,12
    // and 10,38. The doubles nearest 2.675 and 1.115 lie just below the tie and go down; the one
    // nearest 0.005 lies just above and goes up.
    EXPECT_TRUE(DefinirSeisPrecos(*tela, 1000001, {10.125, 10.375, 2.675, 1.115, 0.005, 123}));
    EXPECT_EQ(precos(1000001), "10,12|10,38|2,67|1,11|0,01|123|7|8|9");
    EXPECT_EQ(precos(5000001), "1|2|3|4|5|6|7|8|9") << "another row of the same family";
    EXPECT_FALSE(tela->Tra_Geral.active()) << "committed at once";
}

TEST_F(PrecosDiretos, ThirtyDayPriceOfANormalProductAtAnOrdinaryStore) {
    produto("LAMBRE", 3000000);
    EXPECT_TRUE(DefinirPrecosPor30Dias(*tela, 3000000, 100));
    EXPECT_EQ(precos(3000000), "95,5|100|102,5|105|105|110,25|7|8|9");
}

TEST_F(PrecosDiretos, CounterFactorOfTheStoreChosenInELojas) {
    // The store comes before the product and the call: LojaAtual decides whether the counter
    // factor applies, and the prices are written to that store's database.
    escolherLoja("PARVILOT");
    ASSERT_EQ(tela->LojaAtual, "PARVILOT");
    produto("PARVILOT", 1000001);
    EXPECT_TRUE(DefinirPrecosPor30Dias(*tela, 1000001, 20));
    EXPECT_EQ(precos(1000001), "19,1|20|20,5|21|22,6|24,86|7|8|9");
}

TEST_F(PrecosDiretos, TablesWithoutARatioOfTheirOwnTakeTheCalculationScreens) {
    for (int codigo : {5000001, 6000001, 7000001, 8000001, 9000001})
        produto("LAMBRE", codigo);
    for (int codigo : {5000001, 6000001, 7000001, 8000001, 9000001})
        EXPECT_TRUE(DefinirPrecosPor30Dias(*tela, codigo, 100)) << codigo;
    // 101,522842... and 103,068875... are not rounded on the way.
    EXPECT_EQ(precos(5000001), "97|100|101,52|103,07|103,07|108,22|7|8|9");
    // Rounding comes last: 102.01 * 1.05 = 107.1105 is stored as 107,11.
    EXPECT_EQ(precos(6000001), "99|100|101|102,01|102,01|107,11|7|8|9");
    EXPECT_EQ(precos(7000001), "99|100|101|102,01|102,01|107,11|7|8|9");
    EXPECT_EQ(precos(8000001), "97|100|101,52|103,07|103,07|108,22|7|8|9");
    EXPECT_EQ(precos(9000001), "97|100|97|97|97|101,85|7|8|9");
}

TEST_F(PrecosDiretos, NoRowWrittenIsReported) {
    // Both products exist, so the false results below come from the code range and not from a
    // missing row. 1000002 is the opposite case: a code within the range that has no row.
    produto("LAMBRE", 999999);
    produto("LAMBRE", 10000000);
    EXPECT_FALSE(DefinirPrecosPor30Dias(*tela, 999999, 100)) << "below the product codes";
    EXPECT_FALSE(DefinirPrecosPor30Dias(*tela, 10000000, 100)) << "above them";
    EXPECT_EQ(precos(999999), "1|2|3|4|5|6|7|8|9");
    EXPECT_EQ(precos(10000000), "1|2|3|4|5|6|7|8|9");
    EXPECT_FALSE(DefinirPrecosPor30Dias(*tela, 1000002, 100)) << "no product has the code";
    EXPECT_FALSE(DefinirSeisPrecos(*tela, 1000002, {1, 2, 3, 4, 5, 6}));
    // Still the two products inserted above: a call for a missing code does not create one.
    EXPECT_EQ(linhas("Select Count(*) From Produtos"), "2");
}

} // namespace
} // namespace calc
