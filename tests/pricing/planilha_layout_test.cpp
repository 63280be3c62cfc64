// The declared sheet: formats, captions, the initial lock state, the Tab walk and the layout.
#include "planilha_fixture.h"
#include "platform/ui/types.h"

namespace calc::test {
namespace {

using Layout = PlanilhaFixture;

// The number of decimals and the display style are separate settings: eCAT and eCusto both have
// two decimals but differ in style.
TEST_F(Layout, CelulasTemAsCasasEOFormatoDaPlanilha) {
    struct Caso {
        std::string nome;
        int casas;
        ui::NumberDisplay formato;
    };
    const std::vector<Caso> casos{
        {"vICMS_Entrada", 4, ui::NumberDisplay::Float},
        {"vCartaoCredito", 4, ui::NumberDisplay::Float},
        {"eValorFabrica", 3, ui::NumberDisplay::Float},
        {"eCAT", 2, ui::NumberDisplay::Float},
        {"eICMS_Entrada", 2, ui::NumberDisplay::Money},
        {"eNF", 2, ui::NumberDisplay::Money},
        {"eDolarPago", 2, ui::NumberDisplay::Money},
        {"eCusto", 2, ui::NumberDisplay::Money},
        {"eDifBalcao2", 2, ui::NumberDisplay::Money},
        {"VlBalcao6", 2, ui::NumberDisplay::Money},
        {"vlrFora4", 2, ui::NumberDisplay::Money},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(celula(caso.nome).decimals(), caso.casas) << caso.nome;
        EXPECT_EQ(celula(caso.nome).display(), caso.formato) << caso.nome;
    }
    // The same number shows what the styles do: Float writes no thousands separator, Money does.
    celula("eValorFabrica").setValue(1234.5);
    EXPECT_EQ(texto("eValorFabrica"), "1234,500");
    celula("eCusto").setValue(1234.5);
    EXPECT_EQ(texto("eCusto"), "1.234,50");
}

// Captions are compared character by character. The leading and trailing spaces, the stray
// punctuation and the & that marks the shortcut letter are all part of the expected text.
TEST_F(Layout, RotulosTrazemAsLegendasDaTela) {
    const std::vector<std::pair<std::string, std::string>> rotulos{
        {"lbl_eNF", "&Nota Fiscal"},
        {"lbl_eSubstituicao", "Subst. Tributária"},
        {"lbl_eCSLL", "Cont. Social (CSLL)"},
        {"lbl_eCartaoCredito", "Cartão Crédito"},
        {"lbl_eValorFabrica", "Valor de Fábrica"},
        {"lbl_eDifBalcao1", "%. Lucro B1"},
        {"lbl_eDifBalcao2", "% Lucro B2:"},
        {"lbl_VlBalcao6", "Balcão I I"},
        {"lbl_colunaValor p/ fora", "Valor p/ fora"},
        {"eDolar", " Cotações ($) "},
        {"lbl_eDtDolar", "Data da Informação"},
        {"btCalcular", "Calcular"},
    };
    for (const auto& [nome, legenda] : rotulos)
        EXPECT_EQ(form.control(nome).caption(), legenda) << nome;
}

// Checks the state right after construction, before any product load or recalculation, since the
// rules change the locks later.
TEST_F(Layout, ComecaComoUmaPlanilhaLimpa) {
    for (const char* nome : {"eIRPJ", "eCSLL", "eCartaoCredito", "vIPI_Entrada", "eCusto"}) {
        // A locked cell is both read-only and grey, and an open one both editable and white. The
        // two are checked together so that the colour never misleads the clerk.
        EXPECT_TRUE(celula(nome).readOnly()) << nome;
        EXPECT_EQ(celula(nome).color(), ui::colors::LockedGrey) << nome;
    }
    // Of the exit rates only IRPJ, CSLL and the card rate start locked; the rules lock the rest.
    for (const char* nome : {"eICMS_Saida", "ePIS_Saida", "eCofins_Saida", "eIPI_Entrada", "eCAT",
                             "eIPI_Saida", "eDespesas", "ePREVIDENCIA"}) {
        EXPECT_FALSE(celula(nome).readOnly()) << nome;
        EXPECT_EQ(celula(nome).color(), ui::colors::White) << nome;
    }
    // The card rate is locked but not empty: it starts with a default of its own.
    EXPECT_EQ(texto("eCartaoCredito"), "12,00");
    for (const char* preco :
         {"VlCalculado1", "VlCalculado2", "VlCalculado3", "VlCalculado4", "VlBalcao5", "VlBalcao6"})
        EXPECT_EQ(texto(preco), "0,01") << preco;
    EXPECT_TRUE(celula("vlrFora2").readOnly());
    EXPECT_FALSE(celula("eDolarEntrada").enabled());
    EXPECT_FALSE(form.control("eDolar").visible());
    // Hidden does not mean dead: the event tests click this button from code without showing it,
    // and the calculation runs.
    EXPECT_FALSE(form.control("btCalcular").visible());
}

TEST_F(Layout, TabPercorreSoOQueOClerkDigita) {
    std::vector<std::string> caminho;
    // The walk starts on the date, which is therefore not recorded. The first name collected is
    // the control after it.
    const ui::Control* atual = &form.control("eData");
    // The number of steps equals the length of the expected list, so both must change together
    // when a cell joins or leaves the Tab order.
    for (int i = 0; i < 23; ++i) {
        atual = form.findNextControl(atual, true);
        caminho.push_back(atual->name());
    }
    // Locked cells such as eIRPJ and eCSLL are absent, and so is the hidden button. The ICMS entry
    // rate comes after freight, so the order follows the clerk's work and not the names.
    const std::vector<std::string> esperado{
        "eDataEntrada",  "eNF",           "ePedido",         "eIPI_Entrada",
        "eSubstituicao", "ePIS_Entrada",  "eCofins_Entrada", "eFrete",
        "eICMS_Entrada", "eCAT",          "eIPI_Saida",      "eICMS_Saida",
        "ePIS_Saida",    "eCofins_Saida", "eDespesas",       "ePREVIDENCIA",
        "VlCalculado1",  "VlCalculado2",  "VlCalculado3",    "VlCalculado4",
        "VlBalcao5",     "VlBalcao6",     "eCodigo"};
    EXPECT_EQ(caminho, esperado);
}

// The comparisons are strict, so rectangles that only touch do not overlap: one ending at 10 and
// another starting at 10 are fine. Both must use the same origin.
bool sobrepoe(const ui::Rect& a, const ui::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The child's position is relative to its parent, so only the parent's width and height count. A
// child that ends exactly on the edge still fits.
bool dentro(const ui::Rect& filho, const ui::Rect& pai) {
    return filho.left >= 0 && filho.top >= 0 && filho.left + filho.width <= pai.width &&
           filho.top + filho.height <= pai.height;
}

TEST_F(Layout, NadaSeSobrepoeECadaControleCabeNoSeuGrupo) {
    // Stands in for the size of Grupo, whose own geometry is not consulted. Nested groups are
    // measured by their real geometry.
    const ui::Rect area{0, 0, 1350, 390};
    std::vector<ui::Control*> planilha;
    for (ui::Control* controle : form.controls())
        if (controle->parent() && controle->name() != "eData")
            planilha.push_back(controle);
    for (ui::Control* a : planilha) {
        const ui::Control* pai = a->parent();
        EXPECT_TRUE(dentro(a->geometry(), pai->name() == "Grupo" ? area : pai->geometry()))
            << a->name();
        for (ui::Control* b : planilha) {
            // Comparing the pointers takes each pair once and never a control with itself. Only
            // siblings are compared, because positions under different parents have different
            // origins.
            if (a < b && a->parent() == b->parent()) {
                EXPECT_FALSE(sobrepoe(a->geometry(), b->geometry()))
                    << a->name() << " and " << b->name();
            }
        }
    }
    // The first row leaves room for the screen's date field.
    for (ui::Control* controle : form.control("Grupo").children()) {
        // Only direct children of Grupo are looked at. One whose top is above 36 must start at 170
        // or further right.
        if (controle->name() != "eData" && controle->geometry().top < 36) {
            EXPECT_GE(controle->geometry().left, 170) << controle->name();
        }
    }
}

} // namespace
} // namespace calc::test
