/*
 * Saves the calculated prices of the product on the screen and of its promotional copies.
 * GravarCalculo first lets recusar and the profit test stop the save, then writes the normal
 * product, takes each promotional block through gravarTabelaPromocional and clears rows of Tabela.
 * When a copy itself is loaded, the screen prices go to its own row; for a normal product, the
 * copies' prices and costs are derived from them. The store switch and the out-of-state pass come
 * after these writes because they change the connection or the sheet.
 */
#include "saving/gravar_calculo.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/os/beep.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "pricing/contexto_produto.h"
#include "pricing/memoria_calculo.h"
#include "pricing/motor_calculo.h"
#include "pricing/planilha.h"
#include "saving/conversao.h"
#include "saving/custos_tabela.h"
#include "saving/fora_estado.h"
#include "saving/instrucao_isolada.h"
#include "saving/precos_copias.h"
#include "saving/registros_gravacao.h"
#include "screen/form_principal.h"
#include "screen/margem_lucro.h"
#include "store/connection_switch.h"

namespace calc {
namespace {

/// The values of the screen: the six calculated prices and the outgoing cost.
ValoresGravacao valoresDaTela(const Planilha& p) {
    return {{p.VlCalculado1.value(), p.VlCalculado2.value(), p.VlCalculado3.value(),
             p.VlCalculado4.value(), p.VlBalcao5.value(), p.VlBalcao6.value()},
            p.eCusto.value()};
}

int quantidade(const TFormPrincipal& tela, const char* campo) {
    return inteiroDaCelula(tela.control(campo).text());
}

// Spreads the quantity cells of a block over four quantities. Table 50 000 has three cells and
// uses the third twice, so 10, 5 and 2 become 10, 5, 2, 2. Tables 60 000 and 80 000 repeat their
// single cell, 70 000 has a cell for each, and 90 000 gets ones.
Quantidades quantidadesDaTabela(const TFormPrincipal& tela, TabelaPreco tabela) {
    switch (tabela) {
    case TabelaPreco::T50000: {
        const int terceira = quantidade(tela, "eQde503");
        return {quantidade(tela, "eQde501"), quantidade(tela, "eQde502"), terceira, terceira};
    }
    case TabelaPreco::T60000: {
        const int q = quantidade(tela, "eQde60");
        return {q, q, q, q};
    }
    case TabelaPreco::T70000:
        return {quantidade(tela, "eQde701"), quantidade(tela, "eQde702"),
                quantidade(tela, "eQde703"), quantidade(tela, "eQde704")};
    case TabelaPreco::T80000: {
        const int q = quantidade(tela, "eQde80");
        return {q, q, q, q};
    }
    case TabelaPreco::T90000:
    case TabelaPreco::Normal:
        break;
    }
    return {1, 1, 1, 1};
}

/// A copy's code from the product context; 0 when the product has none.
int codigoDaCopia(const std::string& copia) {
    return copia.empty() ? 0 : inteiroDoTexto(copia);
}

/// The 80 000 copy priced as the loaded copy on the screen, with the cost of table 80 000.
void gravarCopia80(TFormPrincipal& tela) {
    // The screen prices are taken unchanged and only the cost is worked out again, since eCusto
    // belongs to the copy that is loaded.
    ValoresGravacao valores = valoresDaTela(tela.motor().planilha());
    valores.custo =
        CustoPromocional(TabelaPreco::T80000, valores.P2(), tela.Produto, tela.motor().planilha());
    const int codigo = codigoDaCopia(tela.Produto.Cod80);
    AtualizarProduto(tela, codigo, quantidadesDaTabela(tela, TabelaPreco::T80000), valores);
    GravarRegistroCalculo(tela, codigo, valores);
}

void gravarTabelaPromocional(TFormPrincipal& tela, const BlocoPromocional& bloco, int codigo) {
    Planilha& p = tela.motor().planilha();
    const std::string& copia = tela.Produto.*bloco.copia;
    const bool ehACopia = tabelaDoCodigo(codigo) == bloco.tabela;
    // A block is written in two cases: the loaded code belongs to its table, or a normal product
    // is loaded whose copy code has the full seven characters. With a 50 000 copy loaded, the
    // other blocks stop here.
    if (!ehACopia && !(ehProdutoNormal(codigo) && copia.size() == 7))
        return;

    ValoresGravacao valores = valoresDaTela(p);
    if (!ehACopia) {
        valores.precos = precosDaCopia(bloco.tabela, p.VlCalculado1.value(), valores.precos);
        // This has to follow the line above: P2() must already be the copy's derived price, or the
        // exit taxes would be computed on the normal product's price.
        valores.custo = CustoPromocional(bloco.tabela, valores.P2(), tela.Produto, p);
    }
    // The loaded copy writes its own row: with two copies in one range the context names the
    // first one, whose prices the save would otherwise overwrite.
    const int codigoCopia = ehACopia ? codigo : codigoDaCopia(copia);
    const Quantidades quantidades = quantidadesDaTabela(tela, bloco.tabela);
    AtualizarProduto(tela, codigoCopia, quantidades, valores);
    GravarRegistroCalculo(tela, codigoCopia, valores);

    switch (bloco.tabela) {
    case TabelaPreco::T50000:
        // A 50 000 copy passes its prices on to the 80 000 copy only in a batch run, while a 60
        // 000 copy does so in either mode if the product context has a Cod60.
        if (tela.EmLote && ehACopia)
            gravarCopia80(tela);
        break;
    case TabelaPreco::T60000:
        if (ehACopia && !tela.Produto.Cod60.empty())
            gravarCopia80(tela);
        break;
    case TabelaPreco::T70000:
        if (tela.control("eAutomatico").text() == "SIM")
            GravarLinhaTabela(tela, codigoCopia, quantidades, bloco.promocao, valores);
        break;
    default:
        break;
    }
}

void retirarTabelas90000(TFormPrincipal& tela, const std::string& loja) {
    tela.MostrarStatus("Retirando as tabelas 90000 das Promoções");
    // Rows marked NULO go in both cases. An empty store name is not KTV-1, so the 90000 rows go
    // there too.
    const char* onde =
        loja == "KTV-1" ? "Where promocao in ('NULO') " : "Where promocao in ('90000', 'NULO') ";
    tela.qryGeral.setSql(std::string("Delete From Tabela ") + onde);
    executarIsolada(tela.traGeral, tela.qryGeral);
}

void conectarLojaPrincipal(TFormPrincipal& tela) {
    tela.MostrarStatus("Ajustando dados para loja Lambre");
    connectToStore(tela.AIBKVL, tela.Locais, "LAMBRE");
}

bool recusar(TFormPrincipal& tela, int codigo) {
    Planilha& p = tela.motor().planilha();
    if (!tela.PermCalculo50000 && tabelaDoCodigo(codigo) == TabelaPreco::T50000) {
        ui::messageBox({.text = "Usuário não tem permissão para calcular essa tabela",
                        .type = ui::MessageType::Information});
        p.eCodigo.setFocus();
        return true;
    }
    if (!tela.control("btGravar").enabled())
        return true;
    // This runs before the next refusal, so a refused code 7 000 000 or 9 000 000 still sets the
    // labels of absent copies to 0.
    for (const BlocoPromocional& bloco : kBlocosPromocionais)
        if ((tela.Produto.*bloco.copia).size() != 7)
            tela.control(bloco.grupo.rotuloCodigo).setCaption("0");
    if (codigo == 7'000'000 || codigo == 9'000'000) {
        ui::messageBox({.text = "Código de tabela inexistentes....\r"
                                "Tabelas promocionais 70000 e 90000 não existem mais",
                        .caption = "Erro...... "});
        p.eCodigo.setFocus();
        return true;
    }
    return false;
}

} // namespace

bool GravarCalculo(TFormPrincipal& tela) {
    Planilha& p = tela.motor().planilha();
    const int codigo = p.codigoProduto();
    if (recusar(tela, codigo))
        return false;
    // A code outside every table writes no product row nor record; the rest still runs.
    const bool gravaProduto = codigo >= 1'000'000 && codigo <= 9'999'999;

    ui::WaitCursor ampulheta;
    // The profit of the prices being saved, as the record stores it: the eLucro cell may still
    // hold the profit of earlier prices (a 30-day price of 0 leaves it as it was).
    const double lucro = MargemLucro(p.VlCalculado2.value(), p.eCusto.value());
    // The negated comparison also refuses a profit that is not a number, which a test for lucro <=
    // 0 would let through.
    if (!(lucro > 0) && !tela.PermNegativo) {
        ui::showMessage("Usuário não tem permissão para gravar cálculo com lucro negativo.");
        ui::Application::instance().resetCursor();
        p.VlCalculado2.setFocus();
        return false;
    }

    std::string loja = p.loja();
    tela.MostrarStatus("Aguarde.... Gravando Produtos na loja " + loja);
    if (ehProdutoNormal(codigo)) {
        const int maxima = quantidade(tela, "eQuantMaxima");
        const ValoresGravacao valores = valoresDaTela(p);
        // The one maximum quantity fills all four quantities of the normal product.
        AtualizarProduto(tela, codigo, {maxima, maxima, maxima, maxima}, valores);
        GravarRegistroCalculo(tela, codigo, valores);
    }
    for (const BlocoPromocional& bloco : kBlocosPromocionais)
        gravarTabelaPromocional(tela, bloco, codigo);
    retirarTabelas90000(tela, loja);

    // The switch to LAMBRE comes after the writes above, which therefore ran before it. The name
    // is updated too, so the FERUNDAG branch below is skipped.
    if (loja.empty()) {
        conectarLojaPrincipal(tela);
        loja = "LAMBRE";
    }
    MemoriaCalculo& memoria = tela.motor().memoria();
    if (loja == "FERUNDAG" && !memoria.ForaEstadoFeito) {
        // Set before the pass, and even when the tax codes below do not match, so later saves skip
        // this branch until the flag is cleared again.
        memoria.ForaEstadoFeito = true;
        const std::string& pis = tela.Produto.CstPis;
        if (tela.Produto.CstIcms == "60" && (pis == "04" || pis == "01")) {
            // The pass ends with the focus on VlCalculado2. Returning here skips the closing
            // steps, which would hide Panel1 and move the focus to eCodigo.
            passarForaEstado(tela);
            return gravaProduto;
        }
    }

    os::beep(os::BeepSound::Asterisk);
    ui::Application::instance().resetCursor();
    tela.MostrarStatus("Final de Gravação");
    tela.control("Panel1").setVisible(false);
    p.eCodigo.setFocus();
    return gravaProduto;
}

void btGravarClick(TFormPrincipal& tela) {
    tela.GravandoLote = false;
    GravarCalculo(tela);
}

} // namespace calc
