// The main screen's layout as a clerk meets it at 1366x768.

#include "platform/ui/application.h"
#include "screen/form_principal.h"
#include "screen/layout_principal.h"

#include <gtest/gtest.h>

namespace calc::test {
namespace {

bool sobrepoe(const ui::Rect& a, const ui::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool cabe(const ui::Rect& filho, int largura, int altura) {
    return filho.left >= 0 && filho.top >= 0 && filho.left + filho.width <= largura &&
           filho.top + filho.height <= altura;
}

/// The status banner, the dollar quotes and the panels that open over the sheet cover what
/// lies below them by design.
bool cobreDeProposito(const ui::Control& controle) {
    for (const char* nome : {"Panel1", "eDolar", "panCompras", "panEmbalagem"})
        if (controle.name() == nome)
            return true;
    return false;
}

class LayoutTela : public ::testing::Test {
protected:
    ~LayoutTela() override { ui::Application::instance().setErrorHandler({}); }
    TFormPrincipal tela;
};

TEST_F(LayoutTela, EveryControlFitsItsParentAndNoVisibleNeighboursOverlap) {
    for (const ui::Control* a : tela.controls()) {
        const ui::Rect pai =
            a->parent() ? a->parent()->geometry() : ui::Rect{0, 0, kLarguraTela, kAlturaTela};
        EXPECT_TRUE(cabe(a->geometry(), pai.width, pai.height)) << a->name();
        EXPECT_GT(a->geometry().width, 0) << a->name();
        EXPECT_GT(a->geometry().height, 0) << a->name();
        if (cobreDeProposito(*a))
            continue;
        for (const ui::Control* b : tela.controls()) {
            if (a < b && a->parent() == b->parent() && !cobreDeProposito(*b)) {
                EXPECT_FALSE(sobrepoe(a->geometry(), b->geometry()))
                    << a->name() << " and " << b->name();
            }
        }
    }
}

TEST_F(LayoutTela, TabWalksTheTypedFieldsAndComesBackToTheCode) {
    std::vector<std::string> caminho;
    const ui::Control* atual = &tela.control("eCodigo");
    do {
        atual = tela.findNextControl(atual, true);
        ASSERT_NE(atual, nullptr);
        caminho.push_back(atual->name());
    } while (atual->name() != "eCodigo" && caminho.size() < 60);
    // Before a product is loaded the promotional block, Flags and "Rodapé Geral" are disabled
    // and the save buttons hidden, so Tab skips them.
    const std::vector<std::string> esperado{
        "eData",          "eDataEntrada",   "eNF",           "ePedido",
        "eIPI_Entrada",   "eSubstituicao",  "ePIS_Entrada",  "eCofins_Entrada",
        "eFrete",         "eICMS_Entrada",  "eCAT",          "eIPI_Saida",
        "eICMS_Saida",    "ePIS_Saida",     "eCofins_Saida", "eDespesas",
        "ePREVIDENCIA",   "VlCalculado1",   "VlCalculado2",  "VlCalculado3",
        "VlCalculado4",   "VlBalcao5",      "VlBalcao6",     "eQuantMaxima",
        "ePromoNumerica", "ePromoComissao", "eAutomatico",   "eECommerce",
        "chFora",         "cLambre",        "chCalculado",   "eRodape",
        "eLojas",         "eCodigo"};
    EXPECT_EQ(caminho, esperado);
}

} // namespace
} // namespace calc::test
