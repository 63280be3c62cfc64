/*
 * Checks which ICMS hints the clerk gets for a store and a product, in which order and with which
 * exact text. Each row of the table at the end fills a fresh product context, and the hint numbers
 * in the row are turned into texts through kDicas. dicasIcms is called directly with that context,
 * so neither a screen nor a database is needed.
 */
#include "pricing/contexto_produto.h"
#include "screen/dicas_icms.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The thirteen hints as the clerk reads them, written out here independently of the program.
const std::array<std::string, 13> kDicas = {
    "ORIGEM DO PRODUTO\r\rDentro UF - 1,00%\rCrédito 4/7/0 -  3,50%\rCrédito 12 -  3,00%\r"
    "Imp.Direta - 3,50%\rImp.Nacional -  3,50%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 3,00%\rS/SE - 3,50%\rImp.Direta - 3,50%\r"
    "Imp.Nacional - 3,50%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 18,73%\rS/SE - 24,94%\r"
    "Imp.Direta - 0,00%\rImp.Nacional - 28,67%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 21,79%\rS/SE - 28,31%\r"
    "Imp.Direta - 0,00%\rImp.Nacional - 32,17%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 35,41%\rS/SE - 35,41%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 18,73%\rS/SE - 24,94%\r"
    "Imp.Direta - 0,00%\rImp.Nacional - 28,88%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE -  2,00%\rS/SE -  3,00%\r"
    "Imp.Direta - 2,50%\rImp.Nacional -  3,00%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 9,22%\rS/SE - 9,74%\rImp.Direta - 2,50%\r"
    "Imp.Nacional - 10,06%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 18,73%\rS/SE - 24,94%\r"
    "Imp.Direta - 2,50%\rImp.Nacional - 28,88%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 21,79%\rS/SE - 28,31%\r"
    "Imp.Direta - 2,50%\rImp.Nacional - 32,17%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 20,07%\rS/SE - 25,71%\r"
    "Imp.Direta - 0,00%\rImp.Nacional - 28,71%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 16,74\rS/SE - 23,20%\r"
    "Imp.Direta - 0,00%\rImp.Nacional - 26,88%",
    "ORIGEM DO PRODUTO\r\rDentro UF - 0,00%\rN/NE - 19,60%\rS/SE - 26,26%\r"
    "Imp.Direta - 0,00%\rImp.Nacional - 30,03%",
};

// One row of the table: the store, the three product facts that vary, and the numbers of the hints
// expected. The numbers stand in display order, and an empty list means that no hint is shown.
struct Caso {
    const char* loja;
    const char* filo;
    const char* nome;
    const char* fabricante;
    std::vector<int> dicas; // H1 is 1
};

class DicasIcms : public testing::TestWithParam<Caso> {};

TEST_P(DicasIcms, ShowsTheHintsOfTheStoreAndProductInOrder) {
    const Caso& caso = GetParam();
    calc::ContextoProduto produto;
    // The category flags are worked out from the name and the manufacturer, as in a real load, so
    // the rows need only plain product data. FiloProduto is not an argument of this call and is
    // set on its own.
    produto.definirCategorias(caso.nome, caso.fabricante, 1001);
    produto.FiloProduto = caso.filo;
    std::vector<std::string> esperadas;
    // The numbers start at 1 and the array at 0. With at(), a number outside 1 to 13 throws
    // instead of reading past the array.
    for (int numero : caso.dicas)
        esperadas.push_back(kDicas.at(numero - 1));
    // Comparing whole vectors checks the number of hints, their order and each character,
    // including the \r breaks and the uneven spacing.
    EXPECT_EQ(calc::dicasIcms(caso.loja, produto), esperadas);
}

// The rows show how category and filo weigh against each other. At LAMBRE the filo O tyre gets
// hint 1 and not the tyre hint 4, while the OLEOFLEX spray gets hint 5 although its filo is B. At
// FERUNDAG the filo O grease gets both, 7 before 5, and the M hand-cart wheel gets 7 and 8 where
// the M mirror gets only 8. CIRVA has no hint for the bicycle, and VOLTERIM or an empty store
// gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Lojas, DicasIcms,
    testing::Values(Caso{"LAMBRE", "B", "BICICLETA ARO 29", "CALOI", {1}},
                    Caso{"LAMBRE", "O", "PNEU 3.50-8 CARRINHO", "LEVORIN", {1}},
                    Caso{"LAMBRE", "M", "RETROVISOR CG 150", "GVS", {2}},
                    Caso{"LAMBRE", "M", "CAMARA DE AR 2.75-18 MOTO", "PIRELLI", {3, 6}},
                    Caso{"LAMBRE", "M", "PNEU 90/90-18 MOTO", "PIRELLI", {4}},
                    Caso{"LAMBRE", "M", "OLEO MOTOR 4T", "MOBIL", {5}},
                    Caso{"LAMBRE", "B", "SPRAY LUBRIFICANTE", "OLEOFLEX", {5}},
                    Caso{"FERUNDAG", "B", "BICICLETA ARO 29", "CALOI", {7}},
                    Caso{"FERUNDAG", "M", "RODA CARRO MAO 3.25-8", "METALMAX", {7, 8}},
                    Caso{"FERUNDAG", "M", "RETROVISOR CG 150", "GVS", {8}},
                    Caso{"FERUNDAG", "M", "CAMARA DE AR 2.75-18 MOTO", "PIRELLI", {9}},
                    Caso{"FERUNDAG", "M", "PNEU 90/90-18 MOTO", "PIRELLI", {10}},
                    Caso{"FERUNDAG", "O", "GRAXA DE LITIO", "LUBRAX", {7, 5}},
                    Caso{"FERUNDAG", "M", "OLEO MOTOR 4T", "MOBIL", {5}},
                    Caso{"CIRVA", "M", "RETROVISOR CG 150", "GVS", {11}},
                    Caso{"CIRVA", "M", "CAMARA DE AR 2.75-18 MOTO", "PIRELLI", {12}},
                    Caso{"CIRVA", "M", "PNEU 90/90-18 MOTO", "PIRELLI", {13}},
                    Caso{"CIRVA", "O", "GRAXA DE LITIO", "LUBRAX", {5}},
                    Caso{"CIRVA", "B", "BICICLETA ARO 29", "CALOI", {}},
                    Caso{"VOLTERIM", "M", "CAMARA DE AR 2.75-18 MOTO", "PIRELLI", {}},
                    Caso{"", "B", "BICICLETA ARO 29", "CALOI", {}},
                    // The store code is compared exactly.
                    Caso{"lambre", "B", "BICICLETA ARO 29", "CALOI", {}}));

} // namespace
