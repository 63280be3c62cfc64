// The user's rights: how the property values read, and the loads at each activation.

#include "platform/os/ini_file.h"
#include "platform/ui/numeric_edit.h"
#include "screen/componentes_tela.h"
#include "store/error_handler.h"
#include "store/permissions.h"
#include "support/store_sql.h"
#include "support/tela_aberta.h"

namespace calc::test {
namespace {

using Lista = std::vector<std::string>;

// The list starts three characters after the colon and ends before the bracket ahead of the comma.
// In "P: [0], ANA" the colon is character 2 and the list is character 5. Without a colon the count
// starts from 0, so "[12;15], JOAO" loses its first digit and gives 2 and 15. The user is looked
// for apart from the list, so a missing comma empties the list but still grants the right.
TEST(ValorPromocoes, TheListStandsBetweenTheColonAndTheCommaAndTheUserAnywhere) {
    struct Caso {
        const char* valor;
        const char* usuario;
        bool concedido;
        Lista bloqueadas;
    };
    const Caso casos[] = {
        {"Promoções: [12;15], JOAO, MARIA", "MARIA", true, {"12", "15"}},
        {"Promoções: [12;15], JOAO", "MARIA", false, {"12", "15"}},
        {"Promoções: [12;15], JOAO", "joao", false, {"12", "15"}}, // case-sensitive
        {"Promoções: [12;15] JOAO", "JOAO", true, {}},             // no comma: nothing locked
        {"[12;15], JOAO", "JOAO", true, {"2", "15"}},              // no colon: from position 3
        {"P: [0], ANA", "ANA", true, {"0"}},
        {"P: [], ANA", "ANA", true, {}},
        {"P:,ANA", "ANA", true, {}}, // the comma before the list's start
        {"Lista: [ação;ímã], ANA", "ANA", true, {"ação", "ímã"}}, // characters, not bytes
        {"", "ANA", false, {}},
    };
    for (const Caso& caso : casos) {
        const PromotionsRight direito = readPromotionsValue(caso.valor, caso.usuario);
        EXPECT_EQ(direito.granted, caso.concedido) << caso.valor;
        // Even an empty value gives a list, though an empty one. The assertion ends the test
        // before the dereference below could read an absent list.
        ASSERT_TRUE(direito.locked.has_value()) << caso.valor;
        EXPECT_EQ(*direito.locked, caso.bloqueadas) << caso.valor;
    }
}

// Empty pieces are dropped, so a carriage return with its line feed adds no piece of its own.
// Inside quotes a separator is plain text, and a doubled single quote stands for one.
TEST(ValorPromocoes, PiecesSplitAtSemicolonsAndLineBreaksUnlessQuoted) {
    EXPECT_EQ(splitPromotionList("12;;15;"), (Lista{"12", "15"}));
    EXPECT_EQ(splitPromotionList("12\r\n15\n7"), (Lista{"12", "15", "7"}));
    EXPECT_EQ(splitPromotionList("\"1;2\";'3\n4';5"), (Lista{"1;2", "3\n4", "5"}));
    EXPECT_EQ(splitPromotionList("'it''s'"), (Lista{"it's"}));
    EXPECT_EQ(splitPromotionList(" 12 ; 15"), (Lista{" 12 ", " 15"})); // blanks are kept
    EXPECT_TRUE(splitPromotionList("").empty());
}

// A piece must match as a whole: 12 in the list does not lock 1. Having the right overrides the
// list.
TEST(ValorPromocoes, APromotionIsLockedOnlyWhenListedAndTheRightIsMissing) {
    const Lista bloqueadas = {"12", "a7"};
    EXPECT_TRUE(promotionLocked("12", bloqueadas, false));
    EXPECT_TRUE(promotionLocked("A7", bloqueadas, false)); // without letter case
    EXPECT_FALSE(promotionLocked("12", bloqueadas, true));
    EXPECT_FALSE(promotionLocked("1", bloqueadas, false));
    EXPECT_FALSE(promotionLocked("0", {}, false));
}

// Rights are rows of Propriedade in the SUPORTE database. They must be inserted before abrir,
// whose activation reads them.
class Permissoes : public TelaAberta {
protected:
    void propriedade(int id, const std::string& nome, const std::string& valor) {
        insertPropriedade(home.location("SUPORTE"), id, nome, valor);
    }
};

TEST_F(Permissoes, APlainRightMatchesTheUserNameAnywhereInTheValue) {
    propriedade(1, "PERMISSAO_CALCULO", "MARIANA, JOSE");
    propriedade(2, "PERMISSAO_CALCULO_50000", "JOSE");
    propriedade(0, "PERMISSAO_CALCULO_NEGATIVO", "ANA"); // an ID of 0 grants nothing
    abrir(home.location("LAMBRE"), "", "ANA");
    EXPECT_TRUE(tela->PermCalculo); // ANA is part of MARIANA
    EXPECT_FALSE(tela->PermCalculo50000);
    EXPECT_FALSE(tela->PermNegativo);
    EXPECT_TRUE(tela->PermPromocoes); // no promotions property: every user may
    EXPECT_TRUE(tela->PromocoesBloqueadas.empty());
    EXPECT_TRUE(tela->control("btGravar").visible());
    EXPECT_TRUE(mensagens().empty());
}

// Spliced into the SQL text, the quotes in this name would turn the condition into one that is
// always true. As a parameter it is compared as plain text, and JOSE does not contain it.
TEST_F(Permissoes, TheUserNameIsOnlyAParameter) {
    propriedade(1, "PERMISSAO_CALCULO", "JOSE");
    abrir(home.location("LAMBRE"), "", "X' OR '1'='1");
    EXPECT_FALSE(tela->PermCalculo);
}

TEST_F(Permissoes, WithoutThePromotionsPropertyTheOldListStaysAndNothingIsLocked) {
    propriedade(5, "PERMISSAO_CALCULO_PROMOCOES", "Promoções: [0;132], CARLOS");
    abrir(home.location("LAMBRE"), "", "ANA");
    // ANA is not named in the value, so the right is missing and the list takes effect: 0 locks
    // the fields below, while 7 is not listed and frees them.
    EXPECT_FALSE(tela->PermPromocoes);
    EXPECT_EQ(tela->PromocoesBloqueadas, (Lista{"0", "132"}));

    // "0" locks every product without a numeric promotion.
    tela->get<ui::NumericEdit>("ePromoNumerica").setValue(0);
    tela->AplicarTravaPromocao();
    for (std::string_view campo : kCamposTravaPromocao)
        EXPECT_FALSE(tela->control(campo).enabled()) << campo;
    tela->get<ui::NumericEdit>("ePromoNumerica").setValue(7);
    tela->AplicarTravaPromocao();
    for (std::string_view campo : kCamposTravaPromocao)
        EXPECT_TRUE(tela->control(campo).enabled()) << campo;

    // With the row gone, the next activation grants the right but leaves 0 and 132 in the list.
    // Setting the promotion back to 0, which locked the fields above, now locks nothing.
    executar("SUPORTE", "delete from Propriedade");
    ativar();
    EXPECT_TRUE(tela->PermPromocoes);
    EXPECT_EQ(tela->PromocoesBloqueadas, (Lista{"0", "132"}));
    tela->get<ui::NumericEdit>("ePromoNumerica").setValue(0);
    tela->AplicarTravaPromocao();
    EXPECT_TRUE(tela->control("VlCalculado2").enabled());
}

TEST_F(Permissoes, AnUnreachableSupportDatabaseKeepsTheRightsAndComesBackToTheStore) {
    propriedade(1, "PERMISSAO_CALCULO", "ANA");
    abrir(home.location("LAMBRE"), "", "ANA");
    escolherLoja("CIRVA");
    ASSERT_TRUE(tela->PermCalculo);

    // Without ANA's row a completed load would clear PermCalculo, so its staying true shows that
    // the old rights were kept.
    executar("SUPORTE", "delete from Propriedade");
    os::IniFile(home.path() + "dbconfig.ini").writeString("DB", "SUPORTE", home.path() + "x.fdb");
    // A marker: it is still true below because the activation broke off before the step that
    // clears it.
    tela->PrecosGravados = true;
    ativar();
    const std::vector<std::string> textos = mensagens();
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("x.fdb"), std::string::npos) << textos[0];
    EXPECT_TRUE(textos[0].ends_with(kErrorAdvice));
    EXPECT_TRUE(tela->AIBKVL.connected());
    // The connection returns to CIRVA, the store chosen last, not to LAMBRE, on which the screen
    // was opened.
    EXPECT_EQ(tela->AIBKVL.databaseName(), home.location("CIRVA"));
    // The later steps of the activation did not run.
    EXPECT_TRUE(tela->PermCalculo);
    EXPECT_TRUE(tela->PrecosGravados);
    // The screen goes on working.
    escolherLoja("LAMBRE");
    EXPECT_EQ(tela->BancoAtual, home.location("LAMBRE"));
}

} // namespace
} // namespace calc::test
