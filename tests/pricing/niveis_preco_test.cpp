// Price levels from the 30-day price, the counter factor and the commission rate.
#include "planilha_fixture.h"
#include "pricing/niveis_preco.h"
#include "pricing/taxa_comissao.h"
#include "verificacao.h"

namespace calc::test {
namespace {

// One row of the level table. The expected texts are separated by spaces and must follow the order
// of the cell names in the loop below.
struct CasoNiveis {
    std::string loja;
    int codigo;
    int promocao;
    double preco;
    std::string nome;
    std::string esperado; // VlCalculado1 .. VlCalculado4, VlBalcao5, VlBalcao6
};

using Niveis = PlanilhaFixture;

// The levels are derived step by step from rounded values. In the 0,985 rows, 100 / 0,985 becomes
// 101,52, then 101,52 / 0,985 becomes 103,07, and counter II is 103,07 × 1,05 = 108,22.
TEST_F(Niveis, CadaTabelaDerivaOsNiveisDoPrecoDe30Dias) {
    // By hand from the level rules; counter II is counter I × 1,05 unless the store says else.
    const std::vector<CasoNiveis> casos{
        // 100 − 4,5 %, + 2,5 %, + 5 %; counters 105 and 105 × 1,05.
        {"LAMBRE", 3'000'000, 0, 100, "SELIM", "95,50 100,00 102,50 105,00 105,00 110,25"},
        {"KTW-1", 3'000'000, 0, 100, "SELIM", "95,50 100,00 102,50 105,00 105,00 110,25"},
        // Factor 1,0 at 100; counter II + 10 %.
        {"PARVILOT", 3'000'000, 0, 100, "SELIM", "95,50 100,00 102,50 105,00 100,00 110,00"},
        {"KT-OSVEL", 3'000'000, 0, 100, "SELIM", "95,50 100,00 102,50 105,00 100,00 110,00"},
        // Counters are the 30/60 and 30/60/90 prices.
        {"KT-FERUNDA", 3'000'000, 0, 100, "SELIM", "95,50 100,00 102,50 105,00 102,50 105,00"},
        // Promotion 132 in tables 50 and 60: every level is the 30-day price.
        {"PARVILOT", 5'500'000, 132, 123.45, "SELIM", "123,45 123,45 123,45 123,45 123,45 123,45"},
        {"KT-FERUNDA", 6'500'000, 132, 80, "SELIM", "80,00 80,00 80,00 80,00 80,00 80,00"},
        {"LAMBRE", 6'999'999, 132, 80, "SELIM", "80,00 80,00 80,00 80,00 80,00 80,00"},
        // Just below table 50 the promotion means nothing: the normal table's levels.
        {"LAMBRE", 4'999'999, 132, 100, "SELIM", "95,50 100,00 102,50 105,00 105,00 110,25"},
        // 132 means nothing in table 80: 100 × 0,97, 100 / 0,985, 101,52 / 0,985.
        {"LAMBRE", 8'100'000, 132, 100, "SELIM", "97,00 100,00 101,52 103,07 103,07 108,22"},
        {"LAMBRE", 5'500'000, 0, 100, "SELIM", "97,00 100,00 101,52 103,07 103,07 108,22"},
        // 100 − 1 %, + 1 %, 101 + 1 %; counter II 102,01 × 1,05.
        {"LAMBRE", 6'500'000, 0, 100, "SELIM", "99,00 100,00 101,00 102,01 102,01 107,11"},
        {"LAMBRE", 9'200'000, 0, 100, "SELIM", "97,00 100,00 97,00 97,00 97,00 101,85"},
        {"LAMBRE", 9'200'000, 0, 100, "PNEU VIPAL", "100,00 100,00 100,00 100,00 100,00 105,00"},
        // Factor 1,13 from 18: 20,34 and × 1,1; below 18 the factor is 1,2: 21,588 and 21,59 × 1,1.
        {"KTV-1", 3'000'000, 0, 18, "SELIM", "17,19 18,00 18,45 18,90 20,34 22,37"},
        {"KTV-1", 3'000'000, 0, 17.99, "SELIM", "17,18 17,99 18,44 18,89 21,59 23,75"},
    };
    for (const CasoNiveis& caso : casos) {
        // All rows share one form, so a failure is tagged with the store, code and product that
        // produced it.
        SCOPED_TRACE(caso.loja + " " + std::to_string(caso.codigo) + " " + caso.nome);
        carregar(caso.loja, caso.codigo, produto(caso.nome, "X", "B"),
                 {{"VlCalculado2", caso.preco}});
        // carregar does not touch the promotion, so it is written for each row, zero included.
        // Otherwise a 132 would carry over into the rows that follow.
        form.control("ePromoNumerica").setText(std::to_string(caso.promocao));
        // Called directly, with no focus moves, so the result depends on the level rules alone and
        // not on the exit handlers.
        motor->CalcularNiveis();
        std::istringstream esperado(caso.esperado);
        // The 30-day price is checked along with the others, which proves that deriving the levels
        // leaves their own source unchanged.
        for (const char* nivel : {"VlCalculado1", "VlCalculado2", "VlCalculado3", "VlCalculado4",
                                  "VlBalcao5", "VlBalcao6"}) {
            std::string valor;
            esperado >> valor;
            EXPECT_EQ(texto(nivel), valor) << nivel;
        }
    }
    // None of the rows has a code in table 70, where the price question belongs, so no dialog may
    // have opened.
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Niveis, CodigoAbaixoDasTabelasSoTemBalcoes) {
    carregar("LAMBRE", 500, produto("SELIM", "X", "B"),
             {{"VlCalculado1", 1.11},
              {"VlCalculado2", 100},
              {"VlCalculado3", 3.33},
              {"VlCalculado4", 80}});
    motor->CalcularNiveis();
    verificarTextos(form,
                    "VlCalculado1=1,11 VlCalculado3=3,33 VlCalculado4=80,00 VlBalcao5=80,00 "
                    "VlBalcao6=84,00",
                    false);
}

// The brand in the product name switches off the 1 % steps between levels, so even the cash price
// equals 47. Counter II still gets its own 5 %: 47 × 1,05 = 49,35.
TEST_F(Niveis, Tabela70ComVipalIgualaTudoAoPrecoDe30Dias) {
    auto contexto = produto("PNEU VIPAL", "X", "B");
    contexto.Preco1NR = 50;
    carregar("LAMBRE", 7'100'000, contexto, {{"VlCalculado2", 47}});
    motor->CalcularNiveis();
    // 47 is the rule price (50 − 6 %): no question.
    verificarTextos(form,
                    "VlCalculado1=47,00 VlCalculado3=47,00 VlCalculado4=47,00 VlBalcao5=47,00 "
                    "VlBalcao6=49,35",
                    false);
    EXPECT_TRUE(dialogs.shown().empty());
}

// The typed price is compared with the rule price only after both are rounded to whole numbers,
// with halves going to the even side. Rounding halves up would turn 70,5 into 71 and ask in the
// first row, where no question is due.
TEST_F(Niveis, Tabela70ComparaOsInteirosArredondadosAoPar) {
    struct Caso {
        // The rule price is preco1Nr less 6 %; preco is what the 30-day cell holds.
        double preco1Nr, preco;
        bool pergunta;
    };
    const std::vector<Caso> casos{
        // Rule 75 − 4,5 = 70,5 gives 70 (ties to even), as does the price 70.
        {75, 70, false},
        // Rule 74,47 × 0,94 = 70,0018 gives 70; the price 70,5 gives 70 too (ties to even).
        {74.47, 70.5, false},
        // 71 is off the rule 70.
        {75, 71, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.preco1Nr) + " " + std::to_string(caso.preco));
        auto contexto = produto("SELIM", "X", "B");
        contexto.Preco1NR = caso.preco1Nr;
        carregar("LAMBRE", 7'100'000, contexto, {{"VlCalculado2", caso.preco}});
        // The list of shown dialogs grows over the whole test, so each row is judged by the
        // difference and not by the total.
        const std::size_t antes = dialogs.shown().size();
        // Queued only when a question is due, so no unused answer is left to be taken by a later
        // row.
        if (caso.pergunta)
            dialogs.queueAnswer(ui::Answer::Yes);
        motor->CalcularNiveis();
        EXPECT_EQ(dialogs.shown().size() - antes, caso.pergunta ? 1u : 0u);
    }
}

// Each band starts at its lower limit, so the pairs sit on both sides of the edges: 17,99 still
// has 1,2 while 18 already has 1,13. A negative price gives 0, and from 90 upwards the factor
// stays at 1,0.
TEST(FatorBalcao, FaixasIncluemOLimiteDeBaixo) {
    const std::vector<std::pair<double, double>> casos{
        {-0.01, 0},    {0, 2.0},      {0.99, 2.0},  {1, 1.5},   {4.99, 1.5},   {5, 1.3},
        {9.99, 1.3},   {10, 1.2},     {17.99, 1.2}, {18, 1.13}, {24.99, 1.13}, {25, 1.1},
        {35, 1.05},    {54.99, 1.05}, {55, 1.03},   {70, 1.02}, {79.99, 1.02}, {80, 1.01},
        {89.99, 1.01}, {90, 1.0},     {5000, 1.0}};
    for (const auto& [preco, fator] : casos)
        EXPECT_EQ(FatorBalcao(preco), fator) << preco;
}

// The rate depends on the code range and on the kind of product, read from name and class
// together. The rows probe the range ends: a saddle earns 5 at 4'999'999 and at 9'999'998, but 0
// at 9'999'999. Code 0 is covered and −1 is not.
TEST(TaxaComissao, PorTipoDeProdutoEFaixaDoCodigo) {
    struct Caso {
        int codigo;
        // Both texts matter: the same bicycle name at 8'000'000 earns 3 in class BICICLETAS and 5
        // in ACESSORIOS.
        std::string nome, classe;
        double taxa;
    };
    const std::vector<Caso> casos{
        {6'500'000, "PNEU 26 LEVORIN", "PNEUS", 1},
        {6'500'000, "CAMARA AR 26", "CAMARAS", 1},
        {7'500'000, "CAMARA AR 26", "CAMARAS", 2},
        {5'100'000, "SELIM GEL", "SELINS", 1},
        {0, "PNEU 26", "PNEUS", 3},
        {4'999'999, "SELIM GEL", "SELINS", 5},
        {5'999'999, "BICICLETA ARO 29", "KIT MONTAGEM", 0.5},
        {7'999'999, "BICICLETA ARO 29", "BICICLETAS", 1},
        {8'000'000, "BICICLETA ARO 29", "BICICLETAS", 3},
        // A bicycle by name only, in another class, is an ordinary product.
        {8'000'000, "BICICLETA ARO 29", "ACESSORIOS", 5},
        {6'999'999, "SELIM GEL", "SELINS", 3},
        {9'999'998, "SELIM GEL", "SELINS", 5},
        {9'999'998, "CAMARA AR 26", "CAMARAS", 2},
        {5'500'000, "CAMARA AR 26", "CAMARAS", 0.5},
        {1'000'000, "PNEU COM CAMARA", "PNEUS", 3},
        // No table covers these codes.
        {9'999'999, "SELIM GEL", "SELINS", 0},
        {-1, "PNEU 26", "PNEUS", 0},
    };
    // The comparison is exact, with no tolerance, so halves such as 0,5 must come back as they
    // stand.
    for (const Caso& caso : casos)
        EXPECT_EQ(TaxaComissao(caso.codigo, caso.nome, caso.classe), caso.taxa)
            << caso.codigo << " " << caso.nome;
}

} // namespace
} // namespace calc::test
