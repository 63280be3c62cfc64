// The values a list row may carry to a store database, as the list files and the import check
// them.

#include "batch/limites_lista.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace calc {
namespace {

TEST(LimitesLista, AFlagIsEmptyOrAWholeNumberTheFlagColumnHolds) {
    for (const char* aceita : {"", "0", "7", "132", "-5", "+5", "007", "32767", "-32768"})
        EXPECT_TRUE(flagCabeNaLista(aceita)) << aceita;
    for (const char* recusada : {"S", "N", "não", "NÃO", " 5", "5 ", " ", "1,0", "1.0", "1e2", "-",
                                 "+", "+-5", "5-", "32768", "-32769", "99999999999999999999999"})
        EXPECT_FALSE(flagCabeNaLista(recusada)) << recusada;
}

TEST(LimitesLista, AnAmountIsFiniteAndHeldToTheCent) {
    for (const double aceito :
         {0.0, -0.0, 1549.0, -45.5, 0.01, kMaiorValorLista, -kMaiorValorLista, 1e13})
        EXPECT_TRUE(valorCabeNaLista(aceito)) << aceito;
    for (const double recusado :
         {1e300, -1e300, 1e14, -1e14, std::nextafter(kMaiorValorLista, 1e20),
          std::numeric_limits<double>::max(), HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_FALSE(valorCabeNaLista(recusado)) << recusado;
}

} // namespace
} // namespace calc
