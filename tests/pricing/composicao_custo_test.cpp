// Edge cases of the cost build-up: expenses by table, entry taxes, CAT, the profit's rounding,
// errors that end a recalculation, lock states and the counter margins.
#include "planilha_fixture.h"
#include "platform/ui/types.h"
#include "verificacao.h"

namespace calc::test {
namespace {

using Custo = PlanilhaFixture;

// A locked cell must differ from an open one in three ways at once: it refuses typing, the Tab key
// skips it and it is grey.
bool travada(ui::NumericEdit& celula) {
    return celula.readOnly() && !celula.tabStop() && celula.color() == ui::colors::LockedGrey;
}

// Not the opposite of travada: a cell that is editable but still grey is neither. Tests that need
// a clean state therefore ask for the one they expect instead of negating the other.
bool livre(ui::NumericEdit& celula) {
    return !celula.readOnly() && celula.tabStop() && celula.color() == ui::colors::White;
}

// One product and the expenses rate it must end with. The same name can get different rates by
// `classeId`: "BICICLETA ARO 29" with code 1500000 gives 15,00 with class 0 and 10,00 with class
// 1016.
struct CasoDespesas {
    int codigo;
    std::string nome;
    int classeId;
    std::string esperado; // eDespesas with VlCalculado2 100, after a previous rate of 8
};

// The codes sit on the edges of the bands: 4999999 still gives SELIM GEL 17,00 while 5000000 gives
// 13,00. 999999 and 9999999 lie just outside the table on either side, so the loaded 8,00
// survives. When a band is changed, both of its edge rows need to follow.
TEST_F(Custo, DespesasSeguemAFaixaDoCodigoEOTipoDoProduto) {
    // Rates straight from the expenses table; 8 stays where no row applies.
    const std::vector<CasoDespesas> casos{
        {1'000'000, "SELIM GEL", 0, "17,00"},
        {4'999'999, "SELIM GEL", 0, "17,00"},
        {4'999'999, "PNEU 26", 0, "15,00"},
        {1'500'000, "OLEO 2T", 0, "15,00"},
        {1'500'000, "BICICLETA ARO 29", 0, "15,00"},
        {1'500'000, "BICICLETA ARO 29", 1016, "10,00"},
        {6'500'000, "BICICLETA ARO 29", 1016, "12,00"},
        {5'000'000, "SELIM GEL", 0, "13,00"},
        {5'999'999, "PNEU 26", 0, "10,00"},
        {6'000'000, "SELIM GEL", 0, "14,00"},
        {7'000'000, "SELIM GEL", 0, "15,00"},
        {7'999'999, "PNEU 26", 0, "13,00"},
        {8'999'999, "SELIM GEL", 0, "15,00"},
        {9'000'000, "SELIM GEL", 0, "17,00"},
        {9'999'998, "PNEU 26", 0, "15,00"},
        {9'999'999, "SELIM GEL", 0, "8,00"},
        {999'999, "SELIM GEL", 0, "8,00"},
        {1'500'000, "CAMARA AR 26", 0, "15,00"},
        {5'500'000, "CAMARA AR 26", 0, "10,00"},
        {6'500'000, "CAMARA AR 26", 0, "12,00"},
        {7'500'000, "CAMARA AR 26", 0, "13,00"},
        {8'500'000, "CAMARA AR 26", 0, "13,00"},
        {9'500'000, "CAMARA AR 26", 0, "14,00"},
        {9'999'999, "CAMARA AR 26", 0, "8,00"},
    };
    for (const CasoDespesas& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.codigo) + " " + caso.nome);
        // Each case loads the sheet anew with the rate 8, so a rate found for one case cannot leak
        // into the next.
        carregar("KT-FERUNDA", caso.codigo, produto(caso.nome, "X", "B", 0, caso.classeId),
                 {{"VlCalculado2", 100}, {"eDespesas", 8}});
        motor->Recalcular();
        EXPECT_EQ(texto("eDespesas"), caso.esperado);
        // With a 30-day price of 100 the expenses value is the rate itself.
        EXPECT_EQ(texto("vDespesas"), caso.esperado + "00");
        // The cell is locked even where no band applied and the rate was left alone.
        EXPECT_TRUE(travada(celula("eDespesas")));
    }
}

// `icms` and `substituicao` are the rates loaded before the recalculation; `esperado` is the entry
// ICMS that must stand in the cell afterwards.
struct CasoIcmsEntrada {
    std::string loja;
    ContextoProduto produto;
    double icms, substituicao;
    std::string esperado;
};

// In LAMBRE a loaded 12 drops to 3,50 for the plain B product, but a loaded 0 stays 0, so the rule
// does not invent a tax. The helmet and the grease keep 12 there, while the same grease is cleared
// in FERUNDAG. In SOLVANTE a substitution of 5 or of -1 clears the rate: what counts is that it is
// not 0.
TEST_F(Custo, IcmsDeEntradaPelaLojaPeloProdutoEPelaSubstituicao) {
    const std::vector<CasoIcmsEntrada> casos{
        {"LAMBRE", produto("SELIM GEL", "ROYAL", "B"), 12, 0, "3,50"},
        {"LAMBRE", produto("SELIM GEL", "ROYAL", "B"), 0, 0, "0,00"},
        {"LAMBRE", produto("CAPACETE", "ROYAL", "M"), 12, 0, "12,00"},
        {"LAMBRE", produto("GRAXA ROLAMENTO", "ROYAL", "B"), 12, 0, "12,00"},
        {"FERUNDAG", produto("GRAXA ROLAMENTO", "ROYAL", "B"), 12, 0, "0,00"},
        {"FERUNDAG", produto("SELIM GEL", "ROYAL", "B"), 12, 0, "12,00"},
        {"SOLVANTE", produto("SELIM GEL", "ROYAL", "B"), 12, 5, "0,00"},
        {"SOLVANTE", produto("SELIM GEL", "ROYAL", "B"), 12, -1, "0,00"},
    };
    for (const CasoIcmsEntrada& caso : casos) {
        SCOPED_TRACE(caso.loja + " " + caso.produto.LegendaProduto);
        carregar(caso.loja, 1'000'001, caso.produto,
                 {{"eNF", 1000},
                  {"eICMS_Entrada", caso.icms},
                  {"eSubstituicao", caso.substituicao},
                  {"VlCalculado2", 2000}});
        motor->Recalcular();
        EXPECT_EQ(texto("eICMS_Entrada"), caso.esperado);
        // The cell stays open in every case, also where a rule has just replaced the rate.
        EXPECT_TRUE(livre(celula("eICMS_Entrada")));
    }
}

// Where the rule applies, the rate of 10 is cleared and the cell locked, so the value is 0 as
// well. The same oil is locked in MARUÇEDA but open in LAMBRE and VOLTERIM. The CIRVA row has a
// name without any oil or grease in it; OLEO appears just in its second argument.
TEST_F(Custo, IpiDeEntradaTravadoParaBicicletaUsadaELubrificanteEmTresLojas) {
    struct Caso {
        std::string loja;
        ContextoProduto produto;
        std::string ipi, valor;
        bool travado;
    };
    // An open rate gives 1000 × 10 % = 100.
    const std::vector<Caso> casos{
        {"LAMBRE", produto("BICICLETA ARO 26", "CALOI", "B", 0, 1016), "0,00", "0,0000", true},
        {"MARUÇEDA", produto("OLEO 2T", "MOBIL", "B"), "0,00", "0,0000", true},
        {"FERUNDAG", produto("GRAXA", "MOBIL", "B"), "0,00", "0,0000", true},
        {"CIRVA", produto("SELIM", "OLEOFLEX", "B"), "0,00", "0,0000", true},
        {"LAMBRE", produto("OLEO 2T", "MOBIL", "B"), "10,00", "100,0000", false},
        {"VOLTERIM", produto("OLEO 2T", "MOBIL", "B"), "10,00", "100,0000", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.loja + " " + caso.produto.LegendaProduto);
        carregar(caso.loja, 1'000'001, caso.produto,
                 {{"eNF", 1000}, {"eIPI_Entrada", 10}, {"VlCalculado2", 2000}});
        motor->Recalcular();
        EXPECT_EQ(texto("eIPI_Entrada"), caso.ipi);
        EXPECT_EQ(texto("vIPI_Entrada"), caso.valor);
        // Both states are checked because a cell can be neither locked nor open, for instance when
        // its colour was changed but its tab stop was not.
        EXPECT_EQ(travada(celula("eIPI_Entrada")), caso.travado);
        EXPECT_EQ(livre(celula("eIPI_Entrada")), !caso.travado);
    }
}

// The first row meets all the conditions, and each of the others breaks one: an electric bicycle,
// a product that is no bicycle, another store. A rule that dropped any one condition would clear a
// rate that must stay 4,00.
TEST_F(Custo, SubstituicaoZeradaParaBicicletaNaoEletricaEmKtOsvel) {
    struct Caso {
        std::string loja, nome, esperado;
    };
    const std::vector<Caso> casos{
        {"KT-OSVEL", "BICICLETA ARO 29", "0,00"},
        {"KT-OSVEL", "BICICLETA ELETRICA", "4,00"},
        {"KT-OSVEL", "SELIM GEL", "4,00"},
        {"KTV-1", "BICICLETA ARO 29", "4,00"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.loja + " " + caso.nome);
        carregar(caso.loja, 1'000'001, produto(caso.nome, "CALOI", "B"),
                 {{"eNF", 1000}, {"eSubstituicao", 4}, {"VlCalculado2", 2000}});
        motor->Recalcular();
        EXPECT_EQ(texto("eSubstituicao"), caso.esperado);
        // 1000 × 4 % when the rate stays.
        EXPECT_EQ(texto("vSubstituicao"), caso.esperado == "4,00" ? "40,0000" : "0,0000");
    }
}

TEST_F(Custo, FreteNegativoDaFreteNegativoSobreOPedido) {
    // −2 % of order 1000 + IPI 100: −22; the factory value falls by it.
    carregar("KT-FERUNDA", 1'000'001, produto("SELIM", "ROYAL", "B"),
             {{"eNF", 1000},
              {"ePedido", 1000},
              {"eIPI_Entrada", 10},
              {"eFrete", -2},
              {"VlCalculado2", 2000}});
    // The factory value is 1000 + 100 − 22 = 1078. The freight keeps its sign, so a negative rate
    // works as a discount and is not held at 0.
    motor->Recalcular();
    verificarTextos(form, "vFrete=-22,0000 eValorFabrica=1078,000", false);
}

// The amount in the formula is the NF, not the order: with 90 in place of 100 the first case would
// give 63,00 instead of 70,00. When the two are equal the formula is not used, as 100 × 1,4 / 200
// would give 70,00 there too, not 50,00.
TEST_F(Custo, CatDeCirvaPeloPedidoENotaELimitadoA100) {
    struct Caso {
        double nf, pedido, preco;
        std::string cat;
    };
    // 100 × 1,4 / 200 × 100 = 70; 200 × 1,4 / 200 × 100 = 140, held at 100; equal values 50.
    const std::vector<Caso> casos{
        {100, 90, 200, "70,00"}, {200, 190, 200, "100,00"}, {100, 100, 200, "50,00"}};
    for (const Caso& caso : casos) {
        carregar("CIRVA", 1'000'001, produto("SELIM", "ROYAL", "B"),
                 {{"eNF", caso.nf}, {"ePedido", caso.pedido}, {"VlCalculado2", caso.preco}});
        motor->Recalcular();
        EXPECT_EQ(texto("eCAT"), caso.cat);
        EXPECT_TRUE(travada(celula("eCAT")));
    }
}

TEST_F(Custo, IpiDeSaidaDeCirvaUsaATaxaSemArredondar) {
    auto importado = produto("SELIM", "ROYAL", "B", 1);
    // Half of 10,25 is 5,125, a rate that two decimals cannot hold, so the rate shown and the rate
    // used differ. Calculating from the shown 5,13 would end in 25,6500 instead of 25,6250.
    importado.IpiSaidaProduto = 10.25;
    carregar("CIRVA", 1'000'001, importado, {{"VlCalculado2", 1000}});
    motor->Recalcular();
    // The rate 5,125 shows as 5,13, but 1000 × 5,125 % = 51,25 (not 51,30), halved by CAT 50.
    verificarTextos(form, "eCAT=50,00 eIPI_Saida=5,13 vIPI_Saida=25,6250", false);
}

TEST_F(Custo, IcmsDeSaidaDeLambreRegraPorRegra) {
    struct Caso {
        ContextoProduto produto;
        double substituicao;
        std::string icms;
    };
    // The same product as the first row below except for its last argument, "60", which alone
    // takes the rate from 6,10 to 0,00. The last row does the same through a substitution of 5.
    auto cst60 = produto("SELIM GEL", "ROYAL", "B", 0, 0, "60");
    const std::vector<Caso> casos{
        {produto("SELIM GEL", "ROYAL", "B"), 0, "6,10"},
        {produto("CAPACETE", "ROYAL", "M"), 0, "8,00"},
        {produto("PNEU 90/90", "PIRELLI", "M"), 0, "0,00"},
        {produto("PNEU 90/90", "PIRELLI", "O"), 0, "0,00"},
        {produto("GRAXA ROLAMENTO", "ROYAL", "B"), 0, "0,00"},
        {produto("TINTA SPRAY", "ROYAL", "M"), 0, "0,00"},
        {cst60, 0, "0,00"},
        {produto("SELIM GEL", "ROYAL", "B"), 5, "0,00"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.produto.LegendaProduto + " " + caso.produto.FiloProduto);
        carregar("LAMBRE", 1'000'001, caso.produto,
                 {{"eSubstituicao", caso.substituicao}, {"VlCalculado2", 2000}});
        motor->Recalcular();
        EXPECT_EQ(texto("eICMS_Saida"), caso.icms);
        EXPECT_TRUE(travada(celula("eICMS_Saida")));
    }
}

// LAMBRE is covered by tyres and tubes, each beside an ordinary product of the same B or M group,
// and CIRVA by grease in both groups. The two rates move together: 0,65 with 3,00, or both 0. The
// cells are locked either way.
TEST_F(Custo, PisECofinsDeSaidaDeLambreECirvaSoParaQuemNaoEPneuCamaraNemLubrificante) {
    struct Caso {
        std::string loja;
        ContextoProduto produto;
        std::string pis, cofins;
    };
    // Loaded with the product's 1,65 / 7,6: every case is set (and locked) by a rule.
    const std::vector<Caso> casos{
        {"LAMBRE", produto("SELIM GEL", "ROYAL", "B"), "0,65", "3,00"},
        {"LAMBRE", produto("PNEU ARO 26", "LEVORIN", "B"), "0,00", "0,00"},
        {"LAMBRE", produto("CAPACETE", "ROYAL", "M"), "0,65", "3,00"},
        {"LAMBRE", produto("CAMARA 90/90", "PIRELLI", "M"), "0,00", "0,00"},
        {"CIRVA", produto("GRAXA ROLAMENTO", "ROYAL", "B"), "0,00", "0,00"},
        {"CIRVA", produto("GRAXA ROLAMENTO", "ROYAL", "M"), "0,00", "0,00"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.loja + " " + caso.produto.LegendaProduto + " " +
                     caso.produto.FiloProduto);
        carregar(caso.loja, 1'000'001, caso.produto,
                 {{"ePIS_Saida", 1.65}, {"eCofins_Saida", 7.6}, {"VlCalculado2", 2000}});
        motor->Recalcular();
        EXPECT_EQ(texto("ePIS_Saida"), caso.pis);
        EXPECT_EQ(texto("eCofins_Saida"), caso.cofins);
        EXPECT_TRUE(travada(celula("ePIS_Saida")));
        EXPECT_TRUE(travada(celula("eCofins_Saida")));
    }
}

TEST_F(Custo, SoKtv1ESuasIrmasMantemOIcmsComSubstituicaoNegativa) {
    // The KTV-1 rule set clears the rate only for a substitution above 0; the others for any
    // rate other than 0.
    const std::vector<std::pair<std::string, std::string>> casos{
        {"KTV-1", "9,50"}, {"PARVILOT", "10,70"}, {"SIBELAN", "0,00"}, {"KT-FERUNDA", "0,00"}};
    for (const auto& [loja, icms] : casos) {
        SCOPED_TRACE(loja);
        // A substitution of -1 tells the two conditions apart: it is not above 0, yet it is not 0.
        // A positive rate would clear the ICMS in all four stores and hide the difference.
        carregar(loja, 1'000'001, produto("SELIM GEL", "ROYAL", "B"),
                 {{"eSubstituicao", -1}, {"VlCalculado2", 2000}});
        motor->Recalcular();
        EXPECT_EQ(texto("eICMS_Saida"), icms);
    }
}

TEST_F(Custo, RegrasTravamAsTaxasQueFixamEDeixamAsOutras) {
    // An ordinary product with just a price, so no special case for bicycles, tyres or lubricants
    // takes part in the locks checked below.
    carregar("SOLVANTE", 1'000'001, produto("SELIM GEL", "ROYAL", "B"), {{"VlCalculado2", 2000}});
    motor->Recalcular();
    for (const char* nome : {"eCAT", "eIPI_Saida", "ePIS_Saida", "eCofins_Saida", "eIRPJ", "eCSLL",
                             "ePREVIDENCIA", "eDespesas", "eCusto", "eFilial", "eLucro"}) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(travada(celula(nome)));
    }
    // SOLVANTE's exit ICMS is set by rule but never locked.
    EXPECT_TRUE(livre(celula("eICMS_Saida")));
    EXPECT_TRUE(livre(celula("eIPI_Entrada")));
}

// A used bicycle with a code beyond the expenses table has a cost equal to its order value, so
// the profit is 100 − order × 100 / price.
class Lucro : public PlanilhaFixture {
protected:
    // Sets up one profit from an order value and a price. `pedido` goes into both the order and
    // the NF, and code 9999999 keeps expenses out, so an order of 80 at a price of 100 must leave
    // 20,00.
    void calcular(double pedido, double preco) {
        carregar("KT-FERUNDA", 9'999'999, produto("BICICLETA", "CALOI", "B", 0, 1016),
                 {{"ePedido", pedido}, {"eNF", pedido}, {"VlCalculado2", preco}});
        motor->Recalcular();
    }
};

// The first two cases are ties on paper, 96,875 and 21,875, yet one goes down and the other up. In
// double precision 100 / 1,28 would come out as exactly 78,125, and the second would then fall to
// 21,87 like the first. The colour follows the sign: blue above 0, black at 0, red below.
TEST_F(Lucro, ArredondaPeloCentavoEmPrecisaoEstendidaEPintaPeloSinal) {
    struct Caso {
        double pedido, preco;
        std::string lucro;
        int cor;
    };
    const std::vector<Caso> casos{
        // 96,875 / 0,01 (the double, a little above 0,01) is just under 9687,5: 96,87.
        {1, 32, "96,87", ui::colors::Blue},
        // 100 − 100 / 1,28 = 21,875, but the double 1,28 lies a hair above 1,28: in extended
        // precision the quotient stays under 78,125 and the profit just over 21,875: 21,88.
        {1, 1.28, "21,88", ui::colors::Blue},
        {80, 100, "20,00", ui::colors::Blue},
        {100, 100, "0,00", ui::colors::Black},
        // 100 − 100,01 = −0,01.
        {100.01, 100, "-0,01", ui::colors::Red},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.lucro);
        calcular(caso.pedido, caso.preco);
        EXPECT_EQ(texto("eLucro"), caso.lucro);
        EXPECT_EQ(celula("eLucro").fontColor(), caso.cor);
    }
}

TEST_F(Custo, PrecoZeroEncerraORecalculoEmCalcularLucroSemMensagem) {
    // The 55,55 is there beforehand so that a profit step that wrote anything, even 0, would show.
    // The steps before it do not divide by the price and so still finish.
    carregar("LAMBRE", 1'000'001, produto("SELIM GEL", "ROYAL", "B"),
             {{"ePedido", 500}, {"VlCalculado2", 0}, {"eLucro", 55.55}});
    motor->Recalcular();
    // Factory 500 and expenses 17 % of 0: the cost is written, the profit keeps its value.
    verificarTextos(form, "eValorFabrica=500,000 eCusto=500,00 eFilial=500,00 eLucro=55,55", false);
    // The division by zero ends the recalculation quietly: the user gets no message, just a profit
    // cell that was not updated.
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Custo, PrecoZeroEmCirvaEncerraNoCat) {
    // In CIRVA the CAT already divides by the price, so the recalculation stops earlier than in
    // LAMBRE. NF and order differ here, which leads into that division. The exit IPI of 3 and the
    // cost of 12,34 mark cells that later steps would have overwritten.
    carregar(
        "CIRVA", 1'000'001, produto("SELIM GEL", "ROYAL", "B"),
        {{"eNF", 100}, {"ePedido", 90}, {"VlCalculado2", 0}, {"eCusto", 12.34}, {"eIPI_Saida", 3}});
    motor->Recalcular();
    // CAT 50 is written before the division by the price; nothing after it runs.
    verificarTextos(form, "eValorFabrica=90,000 eCAT=50,00 eIPI_Saida=3,00 eCusto=12,34", false);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Custo, MargensDeBalcaoSeguemCustoEPrecosDeBalcao) {
    // As in the profit tests, code 9999999 and the used bicycle make the cost equal to the order,
    // 80, so the margins depend on the counter prices alone.
    carregar("KT-FERUNDA", 9'999'999, produto("BICICLETA", "CALOI", "B", 0, 1016),
             {{"ePedido", 80}, {"VlCalculado2", 100}, {"VlBalcao5", 100}, {"VlBalcao6", 160}});
    motor->Recalcular();
    // (1 − 80 / 100) × 100 and (1 − 80 / 160) × 100.
    verificarTextos(form, "eCusto=80,00 eDifBalcao1=20,00 eDifBalcao2=50,00", false);
    // Changing the cell is enough: the margin follows without another Recalcular, here (1 − 80 /
    // 200) × 100 = 60.
    celula("VlBalcao5").setValue(200);
    EXPECT_EQ(texto("eDifBalcao1"), "60,00");
    // A counter price of 0 (the clerk emptied the cell) shows a margin of 0.
    celula("VlBalcao6").setText("");
    // The empty cell counts as a price of 0, and the margin is set to 0,00 instead of keeping the
    // old 50,00, unlike the profit, which keeps its value when its price is 0.
    EXPECT_EQ(texto("eDifBalcao2"), "0,00");
}

} // namespace
} // namespace calc::test
