/*
 * Loads products through the screen's own fields and checks what each load leaves in
 * tela->Produto, the context shared by the steps of the screen. One screen serves a whole test, so
 * successive loads also show whether facts of the previous product are replaced or kept. The later
 * tests cover the special paths: two copies in one table, a code that does not exist, a batch run
 * with and without Enter, and a main store whose prices cannot be read.
 */
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "screen/consulta_por_codigo.h"
#include "screen/consultas_produto.h"
#include "support/tela_aberta.h"

#include <gmock/gmock.h>

namespace calc::test {
namespace {

using testing::IsEmpty;

/// The category flags and facts a load leaves, as "PNEU CAMARA ..." words.
std::string categorias(const ContextoProduto& p) {
    // Words come in the order of the table below, not in the order the flags were set.
    // "PNEU|CAMARA" is a single word for a single flag, so a tyre gives two words: "PNEU
    // PNEU|CAMARA". With no flag set the text is empty.
    std::string texto;
    const std::pair<bool, const char*> flags[] = {{p.EhPneu, "PNEU"},
                                                  {p.EhCamara, "CAMARA"},
                                                  {p.EhPneuOuCamara, "PNEU|CAMARA"},
                                                  {p.EhGraxaOuOleo, "GRAXA|OLEO"},
                                                  {p.EhBicicletaEletrica, "ELETRICA"},
                                                  {p.EhBicicletaOuKit, "BICICLETA|KIT"},
                                                  {p.BikeUsada, "USADA"}};
    for (const auto& [ligada, nome] : flags)
        if (ligada)
            texto += std::string(texto.empty() ? "" : " ") + nome;
    return texto;
}

// The tests insert no products: the codes they load come from the data requested with the demo
// option.
class CargaProduto : public TelaAberta {
protected:
    CargaProduto() : TelaAberta({.demo = true, .aberta = true}) {}
};

TEST_F(CargaProduto, LeavesTheCategoryFlagsOfTheNormalProduct) {
    struct Caso {
        const char* codigo;
        const char* filo;
        int origem;
        const char* cst;
        const char* flags;
    };
    // The order of the rows matters for what they prove. 1000015 follows three GRAXA|OLEO products
    // and expects no flags, so a flag that a load failed to clear would show there.
    for (const Caso& caso : {
             Caso{"1000002", "B", 0, "00", "ELETRICA BICICLETA|KIT"},
             Caso{"1000003", "B", 0, "00", "BICICLETA|KIT"}, // "KIT MONT"
             Caso{"1000004", "B", 0, "00", "BICICLETA|KIT USADA"},
             Caso{"1000005", "B", 0, "60", "PNEU PNEU|CAMARA"},
             Caso{"1000011", "M", 0, "60", "CAMARA PNEU|CAMARA"},
             Caso{"1000013", "M", 0, "60", "GRAXA|OLEO"},
             Caso{"1000017", "O", 0, "60", "GRAXA|OLEO"},
             Caso{"1000018", "B", 0, "00", "GRAXA|OLEO"}, // the manufacturer OLEOFLEX
             Caso{"1000015", "M", 1, "00", ""},
             Caso{"1000012", "M", 0, "00", ""},
             // A copy: the facts of its normal product 1000010.
             Caso{"7000010", "M", 0, "60", "PNEU PNEU|CAMARA"},
         }) {
        carregar(caso.codigo);
        const ContextoProduto& p = tela->Produto;
        EXPECT_EQ(categorias(p), caso.flags) << caso.codigo;
        EXPECT_EQ(p.FiloProduto, caso.filo) << caso.codigo;
        EXPECT_EQ(p.OrigemProduto, caso.origem) << caso.codigo;
        EXPECT_EQ(p.CstIcms, caso.cst) << caso.codigo;
    }
}

TEST_F(CargaProduto, FillsTheContextFromTheNormalProductAndItsCopies) {
    carregar("5000001");
    // This refers to the screen's live context and is not a copy, so its checks must come before
    // the next carregar().
    const ContextoProduto& p = tela->Produto;
    EXPECT_EQ(p.NomeProduto, "BICICLETA ARO 29 MTB 21V ALUMINIO");
    EXPECT_EQ(p.LegendaProduto, "BICICLETA ARO 29 MTB 21V ALUMINIO CALOI");
    EXPECT_EQ(p.ClasseProduto, "BICICLETAS");
    EXPECT_EQ(p.CstPis, "01");
    EXPECT_EQ(p.Cod50, "5000001");
    EXPECT_EQ(p.Cod60, "6000001");
    EXPECT_EQ(p.Cod70, "7000001");
    EXPECT_EQ(p.Cod80, "8000001");
    EXPECT_EQ(p.Cod90, "9000001");
    EXPECT_EQ(p.Preco1NR, 1399);
    EXPECT_EQ(p.IpiSaidaProduto, 0);
    EXPECT_EQ(p.CustoFilial, 1050); // the normal product's last calculation
    EXPECT_EQ(p.FlagAbc, "A");
    EXPECT_EQ(p.Flag3, 1);
    EXPECT_FALSE(p.ProdutoNovo);

    carregar("1000010");
    EXPECT_EQ(tela->Produto.NumericaCarregada, 132);
    // The load of 5000001 had left 6000001 here; a product without that copy must clear it.
    EXPECT_EQ(tela->Produto.Cod60, "");
    carregar("1000024");
    EXPECT_TRUE(tela->Produto.ProdutoNovo);
    EXPECT_EQ(tela->Produto.FlagAbc, "");
    EXPECT_EQ(tela->Produto.Flag2, 0);
}

TEST_F(CargaProduto, UsesTheFirstRowWhenTwoCopiesShareATable) {
    // The rows as the engine returns them to the screen's own connection.
    db::Query& consulta = abrirPorCodigo(tela->tra3, tela->qry3, kSqlConsultaProduto, 1000030);
    // Without two rows the comparison would prove nothing about the choice between them.
    ASSERT_EQ(consulta.rowCount(), 2);
    const std::string primeira = consulta.asString("cod50");

    carregar("1000030");
    EXPECT_EQ(tela->Produto.Cod50, primeira);
}

TEST_F(CargaProduto, KeepsTheContextOfThePreviousProductForACodeThatDoesNotExist) {
    carregar("1000011");
    carregar("1234567");
    EXPECT_EQ(tela->Produto.NomeProduto, "CAMARA DE AR 2.75-18 MOTO");
    EXPECT_TRUE(tela->Produto.EhCamara);
}

TEST_F(CargaProduto, SkipsTheSideStepsDuringABatchRun) {
    // Leaves a 6 behind on purpose: the batch load below comes without Enter and must not touch
    // the default entry ICMS, so the 6 is still expected after it.
    carregar("1000001"); // interactive: the default entry ICMS becomes 6
    mensagens();
    tela->EmLote = true;
    // The batch run drives the screen by focus moves, without Enter in the code field.
    evento([&] { tela->control("eCodigo").setFocus(); });
    evento([&] { tela->get<ui::Edit>("eCodigo").setText("1000024"); });
    // Moving the focus out of the code field is what starts the load here; setting the text alone
    // does not.
    evento([&] { tela->control("eData").setFocus(); });

    EXPECT_EQ(tela->control("lblProduto").caption(), "CADEADO ESPIRAL 10MM CHAVE PAPAIZ");
    EXPECT_EQ(tela->control("Label57").caption(), "");
    EXPECT_EQ(tela->control("LabelLucroLambre").caption(), "");
    EXPECT_EQ(tela->control("vlLambre2").text(), "0,00");
    EXPECT_THAT(mensagens(), IsEmpty()); // no ICMS hint
    EXPECT_EQ(tela->Produto.IcmsEntradaPadrao, 6.0);
    EXPECT_TRUE(tela->Produto.ProdutoNovo);
}

TEST_F(CargaProduto, GivesANewProductNoEntryIcmsInABatchRunAfterEnter) {
    tela->EmLote = true;
    tela->get<ui::CheckBox>("chCalculado").setChecked(false);
    // Unlike the focus moves of the previous test, carregar() includes Enter, and for a new
    // product that leaves the default entry ICMS at 0.
    carregar("1000024");
    EXPECT_EQ(tela->Produto.IcmsEntradaPadrao, 0);
    EXPECT_EQ(tela->control("eICMS_Entrada").text(), "0,00");
}

TEST_F(CargaProduto, ComesBackToTheStoreWhenTheMainStorePricesFail) {
    escolherLoja("FERUNDAG");
    // The store code and its database have different names: FERUNDAG works on FERUNDA.
    const std::string ferundag = home.location("FERUNDA");
    ASSERT_EQ(tela->AIBKVL.databaseName(), ferundag);
    // Breaks the price reading at the main store only. By then the screen has left FERUNDA for
    // LAMBRE, so the error must not keep it from reconnecting to the store the clerk chose.
    executar("LAMBRE", "drop table Calculo");

    carregar("1000001");
    EXPECT_TRUE(tela->AIBKVL.connected());
    EXPECT_EQ(tela->AIBKVL.databaseName(), ferundag);
    const std::vector<std::string> textos = mensagens();
    ASSERT_FALSE(textos.empty());
    // The statement names the table without quotes, so the engine reports it in capitals.
    EXPECT_THAT(textos.back(), testing::HasSubstr("CALCULO"));
}

} // namespace
} // namespace calc::test
