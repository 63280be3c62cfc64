// Derived copy prices, expenses per table and the promotional cost, on a sheet declared as
// the main screen declares it.
#include "platform/error.h"
#include "platform/ui/container.h"
#include "platform/ui/form.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/numeric_edit.h"
#include "pricing/contexto_produto.h"
#include "pricing/planilha.h"
#include "pricing/planilha_layout.h"
#include "saving/custos_tabela.h"
#include "saving/precos_copias.h"
#include "saving/tabelas_preco.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace calc {
namespace {

// Each test starts from a fresh form. The constructor declares the controls outside the sheet,
// then the sheet's cells, and only then builds the Planilha over the form; the pointer allows that
// late step. The form is declared before `planilha`, so it also outlives it.
class Custos : public ::testing::Test {
protected:
    Custos() {
        // `Grupo` has to be in this list, because declararPlanilha is given it by name in the next
        // step.
        const std::vector<ui::ControlSpec> tela{
            {.kind = ui::Kind::Edit, .name = "eCodigo", .text = "0"},
            {.kind = ui::Kind::ComboBox, .name = "eLojas"},
            {.kind = ui::Kind::Edit, .name = "ePromoNumerica", .text = "0"},
            {.kind = ui::Kind::GroupBox, .name = "Grupo"},
        };
        ui::declare(form, tela);
        declararPlanilha(form, "Grupo");
        planilha = std::make_unique<Planilha>(form);
    }

    // Sets only the cells named and leaves the others as they are, so a test can change one input
    // and build on the earlier ones. The map is walked in the order of the names, not in the order
    // the caller wrote them.
    void preencher(const std::map<std::string, double>& valores) {
        for (const auto& [nome, valor] : valores)
            form.get<ui::NumericEdit>(nome).setValue(valor);
    }

    ui::Form form{"TFormPrincipal"};
    std::unique_ptr<Planilha> planilha;
    ContextoProduto produto;
};

// Normal from tabelaDoCodigo does not by itself mean a normal product: 999 999, 10 000 000 and -5
// give it too, and only ehProdutoNormal tells them from 1 000 000. The cases sit mostly at the
// edges of the ranges.
TEST(TabelasPreco, RangesOfCodes) {
    struct Caso {
        long long codigo;
        TabelaPreco tabela;
        TabelaPreco bloco;
        bool normal;
    };
    const std::vector<Caso> casos{
        {999'999, TabelaPreco::Normal, TabelaPreco::Normal, false},
        {1'000'000, TabelaPreco::Normal, TabelaPreco::Normal, true},
        {4'999'999, TabelaPreco::Normal, TabelaPreco::Normal, true},
        {5'000'000, TabelaPreco::T50000, TabelaPreco::T50000, false},
        {6'999'999, TabelaPreco::T60000, TabelaPreco::T60000, false},
        {7'000'001, TabelaPreco::T70000, TabelaPreco::T70000, false},
        {8'500'000, TabelaPreco::T80000, TabelaPreco::T80000, false},
        {9'999'999, TabelaPreco::T90000, TabelaPreco::T90000, false},
        // The block shows any code from 9 000 000 on as a table-90 copy; saving does not.
        {10'000'000, TabelaPreco::Normal, TabelaPreco::T90000, false},
        {-5, TabelaPreco::Normal, TabelaPreco::Normal, false},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(tabelaDoCodigo(caso.codigo), caso.tabela) << caso.codigo;
        EXPECT_EQ(tabelaDoBloco(caso.codigo), caso.bloco) << caso.codigo;
        EXPECT_EQ(ehProdutoNormal(caso.codigo), caso.normal) << caso.codigo;
    }
    EXPECT_EQ(nomeTabela(TabelaPreco::Normal), "NORMAL");
    EXPECT_EQ(nomeTabela(TabelaPreco::T70000), "70000");
    EXPECT_EQ(tabelaDoNome("80000"), TabelaPreco::T80000);
}

TEST(PrecosDaCopia, DerivedFromTheCashPrice) {
    // The six screen prices all differ, so a price copied from the screen or put in the wrong
    // place shows up.
    const std::array<double, 6> tela{100, 101, 102, 103, 104, 105};
    // V1 100: B = 100 − 7 = 93.
    // 50 000: 93 − 2,79 = 90,21; × 1,01 three times; counter II = P4 × 1,1.
    const auto t50 = precosDaCopia(TabelaPreco::T50000, 100, tela);
    // The steps compound: the third price is 90,21 × 1,01 × 1,01 = 92,023221. The fifth repeats
    // the fourth, and the sixth also starts from the fourth, not from the fifth plus 1 %.
    const std::array<double, 6> esperado50{90.21,       91.1121,     92.023221,
                                           92.94345321, 92.94345321, 102.237798531};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(t50[i], esperado50[i]) << i;
    // Compared exactly, without the tolerance used above: both tables have to go through the same
    // arithmetic in the same order.
    EXPECT_EQ(precosDaCopia(TabelaPreco::T80000, 100, tela), t50);
    // 60 000: 93 × 0,99 = 92,07 six times.
    for (double preco : precosDaCopia(TabelaPreco::T60000, 100, tela))
        EXPECT_DOUBLE_EQ(preco, 92.07);
    // 70 000: 93, 93 × 1,01 / 1,02 / 1,03 / 1,03 / 1,13.
    const auto t70 = precosDaCopia(TabelaPreco::T70000, 100, tela);
    // Here each factor applies to B itself and nothing compounds: the third price is 93 × 1,02 =
    // 94,86, where two steps of 1 % would give 94,8693.
    const std::array<double, 6> esperado70{93, 93.93, 94.86, 95.79, 95.79, 105.09};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(t70[i], esperado70[i]) << i;
    // 90 000 keeps the screen prices.
    EXPECT_EQ(precosDaCopia(TabelaPreco::T90000, 100, tela), tela);
}

TEST_F(Custos, ExpensesPerTableAndCategory) {
    struct Caso {
        const char* nome;
        int classeId;
        std::array<double, 6> esperado; // NORMAL, 50000 … 90000
    };
    // The two cases of class 1016 differ only in the name. The used bicycle meets both rules and
    // gets the bicycle rates, 15 for NORMAL, so that rule goes before the flat 10 of used goods.
    const std::vector<Caso> casos{
        {"GUIDAO ALUMINIO", 0, {17, 13, 14, 15, 16, 17}},
        {"BICICLETA ARO 26 USADA", 1016, {15, 10, 12, 13, 13, 14}}, // used bike and bicycle
        {"SELIM USADO", 1016, {10, 10, 10, 10, 10, 10}},            // used bike only
        {"PNEU 90/90-18", 0, {15, 10, 12, 13, 13, 14}},
        {"CAMARA ARO 18", 0, {15, 10, 12, 13, 13, 14}},
        {"GRAXA LITIO 500G", 0, {15, 10, 12, 13, 13, 14}},
        {"KIT FERRAMENTAS", 0, {17, 13, 14, 15, 16, 17}}, // a kit, but no assembly kit
        {"KIT MONTAGEM ARO 29", 0, {15, 10, 12, 13, 13, 14}},
    };
    const std::array tabelas{TabelaPreco::Normal, TabelaPreco::T50000, TabelaPreco::T60000,
                             TabelaPreco::T70000, TabelaPreco::T80000, TabelaPreco::T90000};
    for (const Caso& caso : casos) {
        // One `produto` serves all the cases, so each call has to replace the categories of the
        // one before: after the used saddle the tyre must get 15 again, not 10.
        produto.definirCategorias(caso.nome, "MARCA", caso.classeId);
        for (size_t i = 0; i < tabelas.size(); ++i)
            EXPECT_EQ(DespesaPorTabela(tabelas[i], produto, *planilha), caso.esperado[i])
                << caso.nome << " table " << nomeTabela(tabelas[i]);
    }
    const auto& despesas = form.get<ui::NumericEdit>("eDespesas");
    EXPECT_TRUE(despesas.readOnly());
    EXPECT_EQ(despesas.color(), ui::colors::LockedGrey);
}

// Three costs on one sheet, each changing a single cell of the setting before. The factor f scales
// the exit taxes but not the entry values taken off them: at f = 0,5 the ICMS is 12 × 0,5 − 3 = 3,
// not (12 − 3) × 0,5 = 4,5.
TEST_F(Custos, PromotionalCostScalesTheExitTaxesByTheCatFactor) {
    // This name falls into no special category, so the expenses are those of the general row: 13
    // for table 50 000 and 16 for 80 000.
    produto.definirCategorias("GUIDAO ALUMINIO", "MARCA", 0);
    preencher({{"eValorFabrica", 50},
               {"vIPI_Saida", 2},
               {"eICMS_Saida", 12},
               {"vICMS_Entrada", 3},
               {"ePIS_Saida", 1.65},
               {"vPIS_Entrada", 0.5},
               {"eCofins_Saida", 7.6},
               {"vCofins_Entrada", 2},
               {"eIRPJ", 1.2},
               {"eCSLL", 1.08},
               {"ePREVIDENCIA", 1},
               {"eNF", 200},
               {"ePedido", 200}});
    // CAT 100, f = 1, P 100, expenses of table 50 000: 13:
    // 50 + 13 + 1 + 1,2 + 1,08 + 2 + (12 − 3) + (1,65 − 0,5) + (7,6 − 2) = 84,03.
    preencher({{"eCAT", 100}});
    EXPECT_DOUBLE_EQ(CustoPromocional(TabelaPreco::T50000, 100, produto, *planilha), 84.03);
    // CAT 50 with order = invoice: f = 0,5; expenses not scaled:
    // 50 + 13 + 0,5 + 0,6 + 0,54 + 1 + (6 − 3) + (0,825 − 0,5) + (3,8 − 2) = 70,765.
    preencher({{"eCAT", 50}});
    EXPECT_DOUBLE_EQ(CustoPromocional(TabelaPreco::T50000, 100, produto, *planilha), 70.765);
    // CAT 50, order 150 ≠ invoice 200: f = 200 × 1,4 / 100 = 2,8; table 80 000 expenses 16:
    // 50 + 16 + 2,8 + 3,36 + 3,024 + 5,6 + (33,6 − 3) + (4,62 − 0,5) + (21,28 − 2) = 134,784.
    preencher({{"ePedido", 150}});
    EXPECT_DOUBLE_EQ(CustoPromocional(TabelaPreco::T80000, 100, produto, *planilha), 134.784);
    // ... and a 30-day price of 0 divides by zero.
    try {
        // The result is dropped because the call has to throw. Without the ADD_FAILURE after it, a
        // call that returned normally would pass the test unnoticed.
        CustoPromocional(TabelaPreco::T80000, 0, produto, *planilha);
        ADD_FAILURE() << "no error for a zero price";
    } catch (const platform::Error& erro) {
        // The class name tells the division by zero from any other platform::Error, which the
        // catch takes as well.
        EXPECT_EQ(erro.className(), "EZeroDivide");
    }
}

TEST_F(Custos, PromotionalCostLeavesOutTaxesAtZeroAndEntryValuesAtZero) {
    produto.definirCategorias("PNEU 90/90-18", "MARCA", 0);
    // Only the factory value and the tyre expenses of table 60 000 (12 %) on P 50: 40 + 6.
    preencher({{"eCAT", 100}, {"eValorFabrica", 40}, {"vPIS_Entrada", 9}, {"vIPI_Saida", -1}});
    // Both odd inputs have to be ignored: counted, the IPI of -1 would give 45, and the PIS entry
    // value of 9, whose rate is still unset, would give 37.
    EXPECT_DOUBLE_EQ(CustoPromocional(TabelaPreco::T60000, 50, produto, *planilha), 46);
    // A PIS rate with a zero entry value deducts nothing: 46 + 50 × 1 % = 46,5 (the PIS entry
    // value counts only once the rate is above 0: 46,5 − 9 = 37,5).
    preencher({{"ePIS_Saida", 1}});
    // The deduction is not limited to the tax itself: 0,5 of PIS less 9 is -8,5, which takes the
    // cost from 46 down to 37,5.
    EXPECT_DOUBLE_EQ(CustoPromocional(TabelaPreco::T60000, 50, produto, *planilha), 37.5);
    preencher({{"vPIS_Entrada", 0}});
    EXPECT_DOUBLE_EQ(CustoPromocional(TabelaPreco::T60000, 50, produto, *planilha), 46.5);
}

} // namespace
} // namespace calc
