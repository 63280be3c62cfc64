// Listing faults of the promotional boxes and the batch run's promotion marks.
#include "platform/ui/check_box.h"
#include "saving/promocoes_tabela.h"
#include "support/tela_aberta.h"

#include <gmock/gmock.h>

namespace calc {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The screen is opened with the calculation rights, table 50 000 included, on a family of two: the
// normal product 1000900 and its copy 7000900, the code that cb70000 lists.
class Promocoes : public test::TelaAberta {
protected:
    Promocoes()
        : TelaAberta(
              {.direitos = {"PERMISSAO_CALCULO", "PERMISSAO_CALCULO_50000"}, .aberta = true}) {
        executar("LAMBRE",
                 "Insert Into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Classe, Filo, "
                 "Fabricante, Lambre1, Lambre2, CST_ICMS, CST_PIS, Calc_Auto) Values (1000900, "
                 "1000900, 'NR', 'SELIM GEL', 'PECAS', 'B', 'VELO', 60, 62, '00', '01', 'SIM')");
        executar("LAMBRE",
                 "Insert Into Produtos (Codigo, Codigo_Referencia, Nome, Lambre1, Lambre2) "
                 "Values (7000900, 1000900, 'SELIM GEL', 55, 56)");
    }

    // The click runs inside evento(), so an error that the handler lets through becomes a message
    // box for mensagens() to return instead of ending the test.
    void clicar(const char* caixa) {
        evento([&] { tela->control(caixa).clerkClick(); });
    }
};

TEST_F(Promocoes, ListingARowThatIsAlreadyThereIsAnErrorAndTheBoxStaysChecked) {
    // A NULO row does not count as listed, but holds the code.
    executar("LAMBRE",
             "Insert Into Tabela (Codigo, CodRef, Promocao) Values (7000900, 1000900, 'NULO')");
    carregarPelaData(1000900);
    // Drops the boxes of the load, so that those counted later come from the click alone.
    mensagens();
    EXPECT_FALSE(tela->get<ui::CheckBox>("cb70000").checked());
    clicar("cb70000");
    const std::vector<std::string> caixas = mensagens();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_THAT(caixas[0], HasSubstr("PK_TABELA"));
    EXPECT_TRUE(tela->get<ui::CheckBox>("cb70000").checked());
    // The refused insert left the old row as it was, and the next line checks that its transaction
    // did not stay open.
    EXPECT_EQ(linhas("Select Codigo, Promocao From Tabela"), "7000900|NULO");
    EXPECT_FALSE(tela->Tra_Geral.active());
}

TEST_F(Promocoes, ACodeLabelThatIsNoNumberFailsTheListingButNotTheUnlisting) {
    carregarPelaData(1000900);
    mensagens();
    // The caption ends in two letters O, not zeros. It is replaced after the load because the
    // click takes the code from the label at that moment.
    tela->control("Label106").setCaption("70009OO");
    clicar("cb70000");
    const std::vector<std::string> caixas = mensagens();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_THAT(caixas[0], HasSubstr("'70009OO' is not a valid integer value"));
    EXPECT_EQ(linhas("Select Count(*) From Tabela"), "0");
    // Unchecking unlists: the delete cannot run on that caption, which is ignored.
    clicar("cb70000");
    EXPECT_THAT(mensagens(), ElementsAre());
    // The ignored error did not cut the unlisting short: the price field of the table is disabled.
    EXPECT_FALSE(tela->control("eVlr70").enabled());
}

TEST_F(Promocoes, BatchMarksTellTheTableByTheCode) {
    // The second argument selects the mark and the third goes to CodRef. 7000900 gives 70000
    // whatever its reference, as the second call for it below shows, whereas 1000901 with the
    // reference 1000900 gets an empty mark.
    IndicarPromocao(*tela, 1000900, 1000900);
    IndicarPromocao(*tela, 7000900, 1000900);
    IndicarPromocao(*tela, 1000901, 1000900);
    EXPECT_EQ(linhas("Select Codigo, Promocao, Loja, CodRef, Titulo From Tabela Order By Codigo"),
              "1000900|INDICAR|QUENDAL|1000900|CALCULO EM LOTE;"
              "1000901||QUENDAL|1000900|CALCULO EM LOTE;"
              "7000900|70000|QUENDAL|1000900|CALCULO EM LOTE");
    // A second mark of the same code replaces the row.
    IndicarPromocao(*tela, 7000900, 7000900);
    // The result is one row with the new CodRef, so the earlier mark was replaced and not kept
    // beside it.
    EXPECT_EQ(linhas("Select Promocao, CodRef From Tabela Where Codigo = 7000900"),
              "70000|7000900");
}

} // namespace
} // namespace calc
