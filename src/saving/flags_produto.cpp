/*
 * Writes a product's promotion flags, ABC class, site mark and automatic-calculation choice, from
 * the screen or from a batch row. Flags and class go to n_promocao, one row per product, while
 * Site and Calc_Auto go to the Produtos rows that share the reference code. Each write passes
 * through executarIsolada, so it is committed, or has thrown, before the next line runs. The exits
 * of the two promotion fields compare the typed value with ComissaoCarregada and NumericaCarregada
 * in tela.Produto, and the Flags dialog refreshes both, so all three paths must keep them in step
 * with the table.
 */
#include "saving/flags_produto.h"

#include "platform/db/query.h"
#include "platform/ui/check_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "pricing/contexto_produto.h"
#include "pricing/motor_calculo.h"
#include "pricing/planilha.h"
#include "saving/conversao.h"
#include "saving/form_flags.h"
#include "saving/instrucao_isolada.h"
#include "saving/tabelas_preco.h"
#include "screen/form_principal.h"

#include <algorithm>

namespace calc {
namespace {

const std::string& codigoMostrado(const TFormPrincipal& tela) {
    return tela.control("lblCodigo").caption();
}

int valorDoCampo(const TFormPrincipal& tela, const char* campo) {
    return inteiroDaCelula(tela.control(campo).text());
}

bool confirma(const char* pergunta) {
    return ui::messageBox({.text = pergunta,
                           .caption = "Confirmação",
                           .type = ui::MessageType::Confirmation,
                           .buttons = ui::MessageButtons::YesNo}) == ui::Answer::Yes;
}

/// Writes one flag of the product shown in lblCodigo.
void gravarFlag(TFormPrincipal& tela, const char* coluna, int valor) {
    db::Query& q = tela.Qry_Geral;
    // A parameter cannot stand for a column name, so the name is joined into the text; callers
    // pass fixed literals. Since no other column is named, an existing row keeps its other flags
    // and its class.
    q.setSql(std::string("Update or Insert into n_promocao (produto, ") + coluna +
             ")    Values (:produto, :promocao ) Matching (Produto) ");
    q.setText("produto", codigoMostrado(tela));
    q.setInt("promocao", valor);
    executarIsolada(tela.Tra_Geral, q);
}

/// Writes a column on every row of the normal product shown in lblCodigo, copies included.
void gravarEmTodasAsLinhas(TFormPrincipal& tela, db::Transaction& transacao, db::Query& q,
                           const char* coluna, std::string_view valor) {
    // Filtering on the reference code instead of Codigo is what makes one statement reach the
    // product and its copies together.
    q.setSql(std::string("Update Produtos Set ") + coluna +
             " = :valor Where Codigo_Referencia = :Codigo");
    q.setText("valor", valor);
    q.setInt("Codigo", TextoParaInteiro(codigoMostrado(tela)));
    executarIsolada(transacao, q);
}

} // namespace

void btFlagsClick(TFormPrincipal& tela) {
    ContextoProduto& produto = tela.Produto;
    TFormFlags dialogo;
    dialogo.mostrar({{produto.Flag1, produto.Flag2, produto.Flag3, produto.Flag4, produto.Flag5},
                     produto.FlagAbc});
    if (dialogo.showModal() != ui::ModalResult::Ok)
        return;
    const FlagsProduto novos = dialogo.lidos();

    db::Query& q = tela.Qry_Geral;
    q.setSql("Update or Insert into n_promocao (produto, flag1, flag2, flag3, flag4, flag5, "
             "flag_Abc)    Values (:produto, :flag1, :flag2, :flag3, :flag4, :flag5, :flagAbc) "
             "Matching (Produto) ");
    q.setText("produto", codigoMostrado(tela));
    // The array counts from 0 and the columns from 1: flags[0] is bound to :flag1 and flags[4] to
    // :flag5.
    for (int i = 0; i < 5; ++i)
        q.setInt("flag" + std::to_string(i + 1), novos.flags[i]);
    q.setText("flagAbc", novos.abc);
    executarIsolada(tela.Tra_Geral, q);

    // The product in memory changes only after the commit. If the write throws, these lines are
    // skipped and tela.Produto still holds the flags that were loaded.
    produto.Flag1 = novos.flags[0];
    produto.Flag2 = novos.flags[1];
    produto.Flag3 = novos.flags[2];
    produto.Flag4 = novos.flags[3];
    produto.Flag5 = novos.flags[4];
    produto.FlagAbc = novos.abc;
    // The indexes look crossed but are right: the numeric promotion is flag 2 (index 1) and the
    // commission promotion is flag 1 (index 0), as in the two exit handlers.
    produto.NumericaCarregada = novos.flags[1];
    produto.ComissaoCarregada = novos.flags[0];
}

void ePromoComissaoExit(TFormPrincipal& tela) {
    const int valor = valorDoCampo(tela, "ePromoComissao");
    // The comparison comes first, so an unchanged field raises no question. Text that cannot be
    // read counts as 0: with 5 loaded, such text asks, and Yes stores 0; with 0 loaded, it passes
    // silently.
    if (valor == tela.Produto.ComissaoCarregada ||
        !confirma("Confirma a altaração da promoção de comissão?"))
        return;
    // Written first and remembered after, so a failed write leaves the old value in memory and the
    // next exit asks again.
    gravarFlag(tela, "flag1", valor);
    tela.Produto.ComissaoCarregada = valor;
}

void ePromoNumericaExit(TFormPrincipal& tela) {
    const int valor = valorDoCampo(tela, "ePromoNumerica");
    if (valor == tela.Produto.NumericaCarregada ||
        !confirma("Confirma a altaração da promoção numérica?"))
        return;
    tela.Produto.NumericaCarregada = valor;
    gravarFlag(tela, "flag2", valor);
    tela.Produto.ComissaoCarregada = valorDoCampo(tela, "ePromoComissao");
}

void ePromoComissaoKeyPress(const ui::Control& campo, char32_t& key) {
    // Other keys return here with `key` untouched, so digits still reach the field.
    if (key != ui::keys::Enter && key != ui::keys::Backspace)
        return;
    campo.form()->selectNext(&campo, key == ui::keys::Enter);
    // Zeroing the key uses it up: Backspace moves the focus back and deletes no character.
    key = 0;
}

void GravarSite(TFormPrincipal& tela) {
    const bool noSite = tela.get<ui::CheckBox>("eECommerce").checked();
    gravarEmTodasAsLinhas(tela, tela.Tra_Geral, tela.Qry_Geral, "Site", noSite ? "S" : "N");
}

void eAutomaticoClick(TFormPrincipal& tela) {
    const std::string escolha = tela.control("eAutomatico").text();
    tela.MostrarStatus("Gravando informação na loja " + tela.motor().planilha().loja());
    // This runs on traGeral and qryGeral, a different pair of members from the Tra_Geral and
    // Qry_Geral used by the other writes here.
    gravarEmTodasAsLinhas(tela, tela.traGeral, tela.qryGeral, "Calc_Auto", escolha);
    if (escolha != "SIM") {
        // cbPromocaoClick returns at once while this is false. It is set before BloquearPromocoes
        // so that a box click raised there can still take the copy out of Tabela.
        tela.AceitaCliquePromocao = true;
        tela.BloquearPromocoes();
    } else {
        tela.LiberarPromocoes();
    }
    tela.motor().planilha().eDataEntrada.setFocus();
    tela.control("Panel1").setVisible(false);
}

bool GravarFlagsLote(TFormPrincipal& tela, int codigo, const std::array<std::string, 5>& flags,
                     std::string_view abc) {
    const bool algumFlag =
        std::any_of(flags.begin(), flags.end(), [](const std::string& f) { return !f.empty(); });
    const bool comAbc = ClasseAbcGravada(abc);
    // Both refusals come before any SQL is built, since a row with neither flags nor class would
    // leave a statement that names only the product.
    if (!temTabelaDePreco(codigo) || (!algumFlag && !comAbc))
        return false;

    // Columns and values grow in step, under the same conditions as the binding further down;
    // change one and the others must follow. With flags {"3", "", "", "", "1"} and class "B", the
    // columns are produto, flag1, flag5, flag_abc and the values :produto, :flag1, :flag5,
    // :flag_abc, so the stored flags 2 to 4 stay as they are.
    std::string colunas = "Update or Insert into n_promocao (produto \n";
    std::string valores = ") Values (:produto\n";
    for (int i = 0; i < 5; ++i) {
        if (flags[i].empty())
            continue;
        const std::string n = std::to_string(i + 1);
        colunas += ", flag" + n + "\n";
        valores += ", :flag" + n + "\n";
    }
    if (comAbc) {
        colunas += ", flag_abc\n";
        valores += ", :flag_abc\n";
    }
    db::Query& q = tela.Qry_Geral;
    q.setSql(colunas + valores + ") Matching (Produto) ");
    q.setInt("produto", codigo);
    for (int i = 0; i < 5; ++i)
        if (!flags[i].empty())
            q.setText("flag" + std::to_string(i + 1), flags[i]);
    if (comAbc)
        q.setText("flag_abc", abc);
    executarIsolada(tela.Tra_Geral, q);
    return true;
}

bool ClasseAbcGravada(std::string_view abc) {
    // Every typed row and every list file without the field has an empty class: writing it
    // would wipe the class of each such product.
    return !abc.empty() && abc != "-";
}

} // namespace calc
