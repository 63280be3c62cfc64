/*
 * Works out the sale price levels from the 30-day price in VlCalculado2. CalcularNiveis picks a
 * price table by the range of the product code and lets it write the cash and longer-term cells,
 * then precosBalcao takes the counter prices from those cells or from the store's factor. The
 * order matters because later steps read cells that earlier ones wrote. Table 70 can also rewrite
 * VlCalculado2 itself, and promotion 132 ends the method before the counter step.
 */
#include "pricing/niveis_preco.h"

#include "platform/ui/dialogs.h"
#include "pricing/planilha.h"

#include <array>
#include <cmath>

namespace calc {

namespace {

// The upper bound is excluded, so neighbouring ranges can share a limit: 5,999,999 falls in the
// table-50 range and 6,000,000 in the next one.
bool entre(int codigo, int de, int ate) {
    return codigo >= de && codigo < ate;
}

bool legendaContem(const ContextoProduto& produto, const char* texto) {
    return produto.LegendaProduto.find(texto) != std::string::npos;
}

// Tables 50 and 80: cash 3 % below, each longer term 1,5 % above the one before.
void tabela50ou80(Planilha& p) {
    // A 30-day price of 100 gives 97 cash, then 101.52 and 103.07, since dividing by 0.985 makes
    // the shorter term 1.5 % less than the longer.
    const double v2 = p.VlCalculado2.value();
    p.VlCalculado1.setValue(v2 * 0.97);
    p.VlCalculado3.setValue(v2 / 0.985);
    p.VlCalculado4.setValue(p.VlCalculado3.value() / 0.985);
}

/// Whether the clerk keeps a 30-day price that is off the rule price of table 70.
bool confirmaForaDaRegra() {
    const ui::Answer resposta = ui::messageBox({.text = "Valor fora da regra, deseja continuar?",
                                                .caption = "Confirmação",
                                                .type = ui::MessageType::Confirmation,
                                                .buttons = ui::MessageButtons::YesNo});
    return resposta == ui::Answer::Yes;
}

// Table 70 sells at 94 % of the normal product's cash price.
void tabela70(Planilha& p, const ContextoProduto& produto, bool gravandoLote) {
    // Both sides of the later comparison are rounded to whole units: a Preco1NR of 200 gives a
    // rule price of 188, and a 30-day price of 187.60 still matches it.
    const double regra = std::nearbyint(produto.Preco1NR - produto.Preco1NR * 0.06);
    const double v2 = p.VlCalculado2.value();
    if (gravandoLote) {
        p.VlCalculado1.setValue(v2 - v2 * 0.01);
    } else if (std::nearbyint(v2) != regra) {
        if (confirmaForaDaRegra()) {
            p.VlCalculado1.setValue(v2 - v2 * 0.01);
        } else {
            // On No, a Preco1NR of 200 gives 186 cash and 187.86 at 30 days.
            p.VlCalculado1.setValue(produto.Preco1NR - produto.Preco1NR * 0.07);
            p.VlCalculado2.setValue(p.VlCalculado1.value() * 1.01);
        }
    }
    // VlCalculado2 is read again instead of using v2, because the No answer has just replaced it.
    p.VlCalculado3.setValue(p.VlCalculado2.value() * 1.01);
    p.VlCalculado4.setValue(p.VlCalculado3.value() * 1.01);
    if (legendaContem(produto, "VIPAL")) {
        const double preco = p.VlCalculado2.value();
        p.VlCalculado1.setValue(preco);
        p.VlCalculado3.setValue(preco);
        p.VlCalculado4.setValue(preco);
    }
}

void tabela90(Planilha& p, const ContextoProduto& produto) {
    const double v2 = p.VlCalculado2.value();
    const double preco = legendaContem(produto, "VIPAL") ? v2 : v2 - v2 * 0.03;
    p.VlCalculado1.setValue(preco);
    p.VlCalculado3.setValue(preco);
    p.VlCalculado4.setValue(preco);
}

void precosBalcao(Planilha& p) {
    const std::string& loja = p.loja();
    // These are the defaults; the store tests below overwrite them. In a factor store, a 30-day
    // price of 50 has factor 1.05 and gives 52.50 and 57.75.
    p.VlBalcao5.setValue(p.VlCalculado4.value());
    p.VlBalcao6.setValue(p.VlBalcao5.value() * 1.05);
    if (LojaComFatorBalcao(loja)) {
        const double v2 = p.VlCalculado2.value();
        p.VlBalcao5.setValue(v2 * FatorBalcao(v2));
        p.VlBalcao6.setValue(p.VlBalcao5.value() * 1.1);
    }
    if (loja == "KT-FERUNDA") {
        p.VlBalcao5.setValue(p.VlCalculado3.value());
        p.VlBalcao6.setValue(p.VlCalculado4.value());
    }
}

} // namespace

double FatorBalcao(double preco) {
    struct Faixa {
        double apartirDe;
        double fator;
    };
    constexpr std::array<Faixa, 11> faixas{{
        {90, 1.0},
        {80, 1.01},
        {70, 1.02},
        {55, 1.03},
        {35, 1.05},
        {25, 1.1},
        {18, 1.13},
        {10, 1.2},
        {5, 1.3},
        {1, 1.5},
        {0, 2.0},
    }};
    // The bands must stay in descending order, as the first lower bound reached wins: 60 passes
    // over 90, 80 and 70 and takes 1.03 from 55.
    for (const Faixa& faixa : faixas)
        if (preco >= faixa.apartirDe)
            return faixa.fator;
    return 0;
}

bool LojaComFatorBalcao(std::string_view loja) {
    return loja == "PARVILOT" || loja == "KTV-1" || loja == "KT-OSVEL";
}

void CalcularNiveis(Planilha& p, const ContextoProduto& produto, bool gravandoLote) {
    const int codigo = p.codigoProduto();
    if (entre(codigo, 1'000'000, 5'000'000)) {
        const double v2 = p.VlCalculado2.value();
        // A 30-day price of 200 gives 191, 205 and 210.
        p.VlCalculado1.setValue(v2 - v2 * 4.5 / 100);
        p.VlCalculado3.setValue(v2 + v2 * 2.5 / 100);
        p.VlCalculado4.setValue(v2 + v2 * 5 / 100);
    }
    // The promotion puts one price in every level and returns, so neither the table rules nor the
    // store's counter rules can change it.
    if (entre(codigo, 5'000'000, 7'000'000) && p.promoNumerica() == 132) {
        const double v2 = p.VlCalculado2.value();
        for (ui::NumericEdit* nivel :
             {&p.VlCalculado1, &p.VlCalculado3, &p.VlCalculado4, &p.VlBalcao5, &p.VlBalcao6})
            nivel->setValue(v2);
        return;
    }
    if (entre(codigo, 5'000'000, 6'000'000) || entre(codigo, 8'000'000, 9'000'000))
        tabela50ou80(p);
    if (entre(codigo, 6'000'000, 7'000'000)) {
        const double v2 = p.VlCalculado2.value();
        p.VlCalculado1.setValue(v2 - v2 * 0.01);
        p.VlCalculado3.setValue(v2 + v2 * 0.01);
        p.VlCalculado4.setValue(p.VlCalculado3.value() + p.VlCalculado3.value() * 0.01);
    }
    if (entre(codigo, 7'000'000, 8'000'000))
        tabela70(p, produto, gravandoLote);
    if (codigo >= 9'000'000)
        tabela90(p, produto);
    // Runs after the table step because it reads VlCalculado3 and VlCalculado4. For codes below
    // 1,000,000 no table applies, and it uses what those cells already hold.
    precosBalcao(p);
    if (entre(codigo, 7'000'000, 8'000'000)) {
        p.VlCalculado1.setFocus();
        p.VlCalculado1.selectAll();
    }
}

} // namespace calc
