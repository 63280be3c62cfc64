#include "platform/ui/check_box.h"
#include "support/tela_aberta.h"

#include <cstdint>
#include <gmock/gmock.h>

namespace calc::test {
namespace {

using testing::HasSubstr;

/// Every footer switches the one connection to other stores; afterwards it must be on the
/// store the clerk chose, where the next save goes, whatever happened meanwhile.
class RodapeConexao : public TelaAberta {
protected:
    RodapeConexao() : TelaAberta({.demo = true, .aberta = true}) {
        escolherLoja("CIRVA");
        carregar("1000001");
        mensagens();
    }

    void expectNaLoja() {
        EXPECT_TRUE(tela->AIBKVL.connected());
        EXPECT_EQ(tela->AIBKVL.databaseName(), cirva);
    }

    /// The clerk releases the mouse on a store button of the footer.
    void clicarLoja(const char* botao) {
        evento([&] { tela->control(botao).clerkClick(); });
    }

    const std::string cirva = home.location("CIRVA");
};

TEST_F(RodapeConexao, ComesBackAfterEachStoreAndAfterTheGeneralFooters) {
    expectNaLoja();
    clicarLoja("cVolterim");
    EXPECT_EQ(tela->control("Label32").caption(), "2");
    expectNaLoja();
    clicarLoja("cTotal");
    EXPECT_EQ(tela->control("Label32").caption(), "26");
    expectNaLoja();
    evento([&] { tela->control("Button7").clerkClick(); });
    EXPECT_EQ(tela->control("Label32_Cirva").caption(), "2");
    expectNaLoja();
    EXPECT_THAT(mensagens(), testing::IsEmpty());
}

TEST_F(RodapeConexao, VisitsEveryStoreOnOneAttachmentOfItsOwnUntilTheScreenCloses) {
    clicarLoja("cTotal");
    const std::uint64_t anexos = tela->AIBKVL.attachCount();
    // Beside CIRVA's: the twelve other stores and the support database.
    EXPECT_EQ(tela->AIBKVL.keptAttachments(), 13u);
    clicarLoja("cTotal");
    clicarLoja("cVolterim");
    carregar("1000001");
    ativar();
    EXPECT_EQ(tela->control("Label32").caption(), "2"); // the footer of the load: VOLTERIM
    EXPECT_EQ(tela->AIBKVL.attachCount(), anexos);
    expectNaLoja();

    tela->close();
    EXPECT_FALSE(tela->AIBKVL.connected());
    EXPECT_EQ(tela->AIBKVL.keptAttachments(), 0u);
    EXPECT_THAT(mensagens(), testing::IsEmpty());
}

TEST_F(RodapeConexao, ComesBackWhenAQueryFailsAndTheErrorReachesTheHandler) {
    executar("VOLTERIM", "drop table Entradas");
    clicarLoja("cVolterim");
    expectNaLoja();
    EXPECT_THAT(mensagens(), testing::ElementsAre(HasSubstr("ENTRADAS")));

    // The general footer stops at VOLTERIM, the third of its stores.
    evento([&] { tela->control("Button7").clerkClick(); });
    expectNaLoja();
    EXPECT_EQ(tela->control("Label32_Maruceda").caption(), "2");
    EXPECT_EQ(tela->control("Label32_Volterim").caption(), "0");
    EXPECT_THAT(mensagens(), testing::ElementsAre(HasSubstr("ENTRADAS")));

    clicarLoja("cTotal");
    expectNaLoja();
    EXPECT_THAT(mensagens(), testing::ElementsAre(HasSubstr("ENTRADAS")));
}

TEST_F(RodapeConexao, ComesBackWhenAStoreDatabaseCannotBeOpened) {
    tela->Locais.setKey("KT-OSVEL", home.path() + "nao-existe.fdb");
    clicarLoja("cKtOsvel");
    expectNaLoja();
    EXPECT_THAT(mensagens(), testing::ElementsAre(HasSubstr("nao-existe.fdb")));
    clicarLoja("cTotal");
    expectNaLoja();
    EXPECT_THAT(mensagens(), testing::ElementsAre(HasSubstr("nao-existe.fdb")));
    // A working store afterwards shows its footer as usual.
    clicarLoja("cCirva");
    EXPECT_EQ(tela->control("Label28").caption(), "5");
    expectNaLoja();
}

} // namespace
} // namespace calc::test
