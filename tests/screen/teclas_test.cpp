// The keys the form sees before any control: Backspace, Esc, F5 and F6.

#include "platform/ui/keys.h"
#include "support/tela_aberta.h"

namespace calc::test {
namespace {

// Replaces the save and the click handler of btRepetir with counters, so a key press is measured
// by what it sets off and nothing is written. The counters can be attached only after abrir, which
// creates the screen.
class Teclas : public TelaAberta {
protected:
    Teclas() {
        abrir(home.location("LAMBRE"));
        tela->GravarCalculo = [this] { ++gravacoes; };
        tela->control("btRepetir").onClick = [this] { ++repeticoes; };
    }

    void tecla(int codigo) {
        evento([&] { tela->key(codigo); });
    }

    int gravacoes = 0;
    int repeticoes = 0;
};

TEST_F(Teclas, F5SavesOnlyWithTheRightAnInputLeftAndTheSaveButtonShown) {
    struct Caso {
        bool permissao, alteradas, visivel;
    };
    // The first case meets all three conditions and saves once; each of the others drops one
    // condition and must save nothing.
    for (const Caso caso : {Caso{true, true, true}, Caso{false, true, true},
                            Caso{true, false, true}, Caso{true, true, false}}) {
        gravacoes = 0;
        tela->PermCalculo = caso.permissao;
        tela->EntradasAlteradas = caso.alteradas;
        tela->control("btGravar").setVisible(caso.visivel);
        // Set before each key press, so that the check below shows F5 clearing it even when no
        // save follows.
        tela->GravandoLote = true;
        tecla(ui::keys::F5);
        EXPECT_EQ(gravacoes, caso.permissao && caso.alteradas && caso.visivel ? 1 : 0)
            << caso.permissao << caso.alteradas << caso.visivel;
        EXPECT_FALSE(tela->GravandoLote); // an interactive save, whatever follows
    }
}

TEST_F(Teclas, F6ClicksRepetirOnlyWithTheRight) {
    tela->PermCalculo = false;
    tecla(ui::keys::F6);
    EXPECT_EQ(repeticoes, 0);
    tela->PermCalculo = true;
    tecla(ui::keys::F6);
    EXPECT_EQ(repeticoes, 1);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Teclas, EscGoesToTheCodeAndBackspaceToTheFormsLastTabStop) {
    tela->control("eLojas").setFocus();
    tecla(ui::keys::Escape);
    EXPECT_EQ(tela->activeControl()->name(), "eCodigo");
    // Esc has left the focus on eCodigo, so it is put back to start Backspace from the same
    // control.
    tela->control("eLojas").setFocus();
    tecla(ui::keys::Backspace);
    // "Exibir rodapé" closes the Tab order.
    EXPECT_EQ(tela->activeControl()->name(), "eRodape");
}

} // namespace
} // namespace calc::test
