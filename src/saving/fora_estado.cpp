/*
 * Puts out-of-state prices on the screen, in the calculation sheet after a save and in the
 * promotional block on a check-box click. passarForaEstado drives the sheet as a clerk would, so
 * loading the copy replaces the values it started from, and what it needs from the saved product
 * is taken beforehand. chForaClick depends on none of that: it reads Produtos again and fills the
 * labels and value fields of the copies it finds.
 */
#include "saving/fora_estado.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/check_box.h"
#include "platform/ui/form.h"
#include "pricing/contexto_produto.h"
#include "pricing/memoria_calculo.h"
#include "pricing/motor_calculo.h"
#include "pricing/planilha.h"
#include "saving/tabelas_preco.h"
#include "screen/form_principal.h"

#include <array>
#include <string>

namespace calc {
namespace {

// The order is the contract: index i is the same term here, in the vlrFora values and in the
// reduced prices, which are paired by position.
std::array<ui::NumericEdit*, 4> precosAPrazo(Planilha& p) {
    return {&p.VlCalculado1, &p.VlCalculado2, &p.VlCalculado3, &p.VlCalculado4};
}

/// Each term price less (eICMS_Saida − 3) % of it: the price without the ICMS difference of a
/// sale inside the state.
std::array<double, 4> precosSemDiferencaIcms(Planilha& p) {
    // With an exit ICMS of 18 the reduction is 15, so a price of 100 becomes 85. At 3 the price is
    // unchanged, and below 3 it rises: 0 gives 103.
    const double reducao = p.eICMS_Saida.value() - 3;
    std::array<double, 4> precos{};
    const auto campos = precosAPrazo(p);
    for (size_t i = 0; i < campos.size(); ++i) {
        const double preco = campos[i]->value();
        precos[i] = preco - preco * reducao / 100;
    }
    return precos;
}

void mostrarValor(const ui::Form& form, const char* campo, double valor) {
    form.get<ui::NumericEdit>(campo).setValue(valor);
}

} // namespace

void passarForaEstado(TFormPrincipal& tela) {
    Planilha& p = tela.motor().planilha();
    tela.MostrarStatus("Valores para fora do Estado (UF)");
    // Without out-of-state prices the copy would be priced at 0: it takes the product's own
    // prices without the ICMS difference instead, worked out before the copy replaces them.
    const bool semPrecosFora = p.vlrFora1.value() == 0;
    // This must also run before eICMS_Saida is set to 0 below; worked out later, the reduction
    // would be −3 and would raise each price by 3 %.
    const std::array<double, 4> semDiferenca = precosSemDiferencaIcms(p);
    // Held as a separate string, so the code stays the same even if loading the copy changes
    // tela.Produto.
    const std::string copia = tela.Produto.Cod50;

    p.eCodigo.setText(copia.empty() ? "0" : copia);
    // These focus moves are what load the copy, so their order matters and the lines after them
    // see the sheet as the load left it.
    p.eCodigo.setFocus();
    tela.control("eData").setFocus();
    p.VlCalculado2.setFocus();

    tela.motor().memoria().UltimoICMSSaida = 0;
    p.eICMS_Saida.setValue(0);
    // Read after the load, so these belong to the copy, whereas semPrecosFora was decided from the
    // saved product.
    const std::array<double, 4> fora{p.vlrFora1.value(), p.vlrFora2.value(), p.vlrFora3.value(),
                                     p.vlrFora4.value()};
    const bool copiaCarregada = !copia.empty();
    // The reduced prices need both conditions: the product had no out-of-state price and there is
    // a copy to receive them. Without a copy, the sheet's own vlrFora values are used.
    const std::array<double, 4>& precos = semPrecosFora && copiaCarregada ? semDiferenca : fora;
    const auto campos = precosAPrazo(p);
    for (size_t i = 0; i < campos.size(); ++i)
        campos[i]->setValue(precos[i]);
    p.VlCalculado2.setFocus();
}

void chForaClick(TFormPrincipal& tela) {
    const ui::Form& form = tela;
    const bool fora = form.get<ui::CheckBox>("chFora").checked();
    db::Query& q = tela.qryLeitura;
    // Both statements give their price columns the same aliases, Preco1 to Preco4, so the loop
    // below reads either set without knowing which one was chosen.
    q.setSql(fora ? "Select Codigo, Codigo_Referencia As CodRef, Vintraleo1 As Preco1, "
                    "Vintraleo2 As Preco2, Vintraleo3 As Preco3, Vintraleo4 As Preco4 "
                    "From Produtos Where Codigo_Referencia = :Codigo"
                  : "Select Codigo, Codigo_Referencia As CodRef, Lambre1 As Preco1, "
                    "Lambre2 As Preco2, Lambre3 As Preco3, Lambre4 As Preco4 "
                    "From Produtos Where Codigo_Referencia = :Codigo");
    q.setInt("Codigo", TextoParaInteiro(form.control("lblCodigo").caption()));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const std::int64_t codigo = q.asInt("Codigo");
        const TabelaPreco tabela = tabelaDoBloco(codigo);
        // The filter on the reference code can also return the product's own row, which has no
        // place in the promotional block.
        if (tabela == TabelaPreco::Normal)
            continue;
        form.control(blocoDaTabela(tabela).grupo.rotuloCodigo).setCaption(std::to_string(codigo));
        const double preco1 = q.asDouble("Preco1");
        const double preco2 = q.asDouble("Preco2");
        switch (tabela) {
        case TabelaPreco::T50000:
            // The 50 000 and 80 000 blocks have one value field: it shows the first out-of-state
            // price, or the second normal one. With Vintraleo1 90 and Lambre2 95 it shows 90 when
            // checked and 95 when not.
            mostrarValor(form, "eVlr50", fora ? preco1 : preco2);
            break;
        case TabelaPreco::T60000:
            mostrarValor(form, "eVlr60", preco1);
            mostrarValor(form, "eVlr602", preco2);
            break;
        case TabelaPreco::T70000:
            mostrarValor(form, "eVlr70", preco1);
            break;
        case TabelaPreco::T80000:
            mostrarValor(form, "eVlr80", fora ? preco1 : preco2);
            break;
        // Normal was skipped above, so what arrives here is the 90 000 table.
        default:
            mostrarValor(form, "eVlr90", preco1);
            break;
        }
    }
}

} // namespace calc
