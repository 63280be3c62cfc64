// The start of the screen: CallProc in the host's order and the activations.

#include "platform/error.h"
#include "platform/ui/combo_box.h"
#include "screen/abertura.h"
#include "support/store_sql.h"
#include "support/tela_aberta.h"

#include <filesystem>

namespace calc::test {
namespace {

/// What the database client says when it cannot open `location`.
std::string mensagemDoCliente(const std::string& location) {
    // A connection of its own supplies the client's exact wording, so the test compares with what
    // this client says instead of a fixed text.
    db::Database banco;
    banco.setDatabaseName(location);
    banco.setLogin("SYSDBA", "");
    try {
        banco.connect();
    } catch (const platform::Error& erro) {
        return erro.what();
    }
    // Reached when connect does not throw; this text then makes the comparison with the box fail.
    return "opened";
}

TEST_F(TelaAberta, OpensOnTheHostsDatabaseWithTheMainStoreAndTheFocusOnTheCode) {
    abrir(home.location("LAMBRE"));
    // Exactly one notice, carrying the 7 that abrir hands to CallProc as its third argument.
    EXPECT_EQ(avisos, std::vector<std::int32_t>{7});
    EXPECT_TRUE(tela->visible());
    EXPECT_EQ(tela->caption(), "Cálculos de Produtos");
    EXPECT_EQ(tela->control("FCaption").caption(), "Cálculos de Produtos");
    EXPECT_EQ(tela->IdBiblioteca, 7);
    EXPECT_EQ(tela->UsuarioSessao, "SYSDBA");
    EXPECT_EQ(tela->BancoAtual, home.location("LAMBRE"));
    EXPECT_TRUE(tela->AIBKVL.connected());
    EXPECT_EQ(tela->AIBKVL.databaseName(), home.location("LAMBRE"));
    EXPECT_EQ(tela->get<ui::ComboBox>("eLojas").itemIndex(), 0);
    EXPECT_EQ(tela->LojaAtual, "LAMBRE");
    // ASSERT stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(tela->activeControl(), nullptr);
    EXPECT_EQ(tela->activeControl()->name(), "eCodigo");
    EXPECT_EQ(tela->control("panCompras").geometry().left, 7);
    EXPECT_EQ(tela->control("panCompras").geometry().top, 2);
    EXPECT_FALSE(tela->control("panCompras").visible());
    // Both halves are integer divisions: 683 - 675 = 8. abrir passes an empty anexarJanela, so no
    // host hook resizes the form.
    EXPECT_EQ(tela->control("Grupo").geometry().left, 1366 / 2 - 1350 / 2);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(TelaAberta, ADatabaseThatCannotBeOpenedShowsTheClientsMessageAndTheScreenStays) {
    const std::string banco = home.path() + "nao-existe.fdb";
    abrir(banco, "s3nh4-secreta");
    ASSERT_NE(tela, nullptr);
    // ASSERT again, because the next line takes a reference to the first box.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const ui::ShownDialog& caixa = dialogs.shown()[0];
    // Exact equality: the box holds the client's text alone, without the kErrorAdvice that ends
    // the messages of a failed store switch.
    EXPECT_EQ(caixa.text, mensagemDoCliente(banco));
    EXPECT_NE(caixa.text.find("nao-existe.fdb"), std::string::npos);
    // Only the first part of the password is searched for, so even a shortened copy of it in the
    // text would be found.
    EXPECT_EQ(caixa.text.find("s3nh4"), std::string::npos);
    EXPECT_EQ(caixa.messageType, ui::MessageType::Information);
    EXPECT_EQ(caixa.buttons, ui::MessageButtons::Ok);
    // The steps before the connection ran, none after it.
    EXPECT_EQ(avisos, std::vector<std::int32_t>{7});
    EXPECT_EQ(tela->caption(), "Cálculos de Produtos");
    EXPECT_EQ(tela->UsuarioSessao, "SYSDBA");
    EXPECT_FALSE(tela->AIBKVL.connected());
    EXPECT_EQ(tela->BancoAtual, "");
    EXPECT_EQ(tela->LojaAtual, "");
    // abrir activates only a visible form, so no activation ran here and the empty values above
    // are what CallProc left.
    EXPECT_FALSE(tela->visible());
    // The box is CallProc's own: the error log is not involved.
    EXPECT_FALSE(std::filesystem::exists(home.path() + "KVLError.log"));
}

TEST_F(TelaAberta, AHostWithoutSetLibOpenGetsTheScreenAllTheSame) {
    // The last argument leaves every host hook empty. There is no ativar either, so the visible
    // form and the open connection are the work of CallProc alone.
    tela = CallProc("Outro título", 0, 3, 0, home.location("LAMBRE"), "SYSDBA", "", "", {});
    EXPECT_TRUE(tela->visible());
    EXPECT_TRUE(tela->AIBKVL.connected());
    EXPECT_EQ(tela->control("FCaption").caption(), "Outro título");
}

TEST_F(TelaAberta, GrupoIsCentredInTheHostWindow) {
    const LigacoesHost host{.SetLibOpen = {},
                            .anexarJanela =
                                [](ui::Form& form, std::uintptr_t) {
                                    // The hook has to run before Grupo is placed: with the width
                                    // of 1366 the left edge would be 8, not 125.
                                    form.setGeometry({0, 0, 1601, 900});
                                },
                            .ligarAndares = {}};
    tela = CallProc("C", 99, 3, 0, home.location("LAMBRE"), "SYSDBA", "", "", host);
    // 1601 / 2 - 1350 / 2, each half truncated: 800 - 675.
    EXPECT_EQ(tela->control("Grupo").geometry().left, 125);
}

TEST_F(TelaAberta, EveryActivationRereadsTheRightsAndEndsOnTheWorkingDatabase) {
    abrir(home.location("LAMBRE"));
    EXPECT_FALSE(tela->control("btGravar").visible());
    // The right goes into the SUPORTE database, not the store's, and to the user abrir logs in
    // with. The first activation is already over, so only a second reading can find it.
    insertPropriedade(home.location("SUPORTE"), 1, "PERMISSAO_CALCULO", "SYSDBA");
    // Set by hand, so that the false expected below can only come from the activation.
    tela->PrecosGravados = true;
    ativar();
    EXPECT_TRUE(tela->PermCalculo);
    for (const char* botao : {"btGravar", "btRepetir", "Button5"})
        EXPECT_TRUE(tela->control(botao).visible()) << botao;
    EXPECT_FALSE(tela->PrecosGravados);
    EXPECT_TRUE(tela->AIBKVL.connected());
    // Reading the rights takes the connection to SUPORTE; it has to be back on LAMBRE when the
    // activation ends.
    EXPECT_EQ(tela->AIBKVL.databaseName(), home.location("LAMBRE"));
    EXPECT_TRUE(mensagens().empty());
}

} // namespace
} // namespace calc::test
