/*
 * Lists promotional copies in Tabela, or takes them out, and keeps the boxes and fields of the
 * promotional block in step. A click enters through cbPromocaoClick, which applies the guards and
 * then hands over to listar or retirar. The 50 000, 60 000 and 80 000 copies are tied together:
 * listing or removing one of the first two can change the box of the third. IndicarPromocao is
 * separate: it writes a row from the codes alone and touches no control.
 */
#include "saving/promocoes_tabela.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "platform/ui/check_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/numeric_edit.h"
#include "pricing/motor_calculo.h"
#include "pricing/planilha.h"
#include "saving/conversao.h"
#include "saving/instrucao_isolada.h"
#include "screen/form_principal.h"
#include "store/store_registry.h"

#include <cmath>
#include <string>

namespace calc {
namespace {

/// A promotional value in whole cents, as the 80 000 rule compares them.
double centavos(const ui::Form& form, const char* campo) {
    // Rounding removes binary noise before the comparison: 19.99 × 100 comes out slightly under
    // 1999 and would otherwise differ from a true 1999.
    return std::round(form.get<ui::NumericEdit>(campo).value() * 100);
}

// Strictly greater, so equal values pass. The values compared are those on the screen, not those
// in Produtos.
bool valor80AbaixoDo50(const ui::Form& form) {
    return centavos(form, "eVlr50") > centavos(form, "eVlr80");
}

void habilitarCampos(const ui::Form& form, const BlocoPromocional& bloco, bool habilitar) {
    // A table with fewer fields has empty names in its group; they are skipped because they name
    // no control.
    for (std::string_view campo : bloco.grupo.valores)
        if (!campo.empty())
            form.control(campo).setEnabled(habilitar);
    for (std::string_view campo : bloco.grupo.quantidades)
        if (!campo.empty())
            form.control(campo).setEnabled(habilitar);
}

ui::CheckBox& caixa(const ui::Form& form, TabelaPreco tabela) {
    return form.get<ui::CheckBox>(blocoDaTabela(tabela).grupo.caixa);
}

/// What listing copies into Tabela from the copy's Produtos row.
struct LinhaCopia {
    std::int64_t codigoReferencia = 0;
    std::array<double, 4> precos{};
    std::array<std::int64_t, 4> quantidades{};
};

// Prices and quantities come from the stored row, so what gets listed is what was last saved, not
// what is typed on the screen.
LinhaCopia lerCopia(TFormPrincipal& tela, int codigo) {
    db::Query& q = tela.qryLeitura;
    q.setSql("Select codigo, Lambre1, Lambre2, Lambre3, Lambre4, quant1, quant2, quant3, "
             "quant4, Codigo_Referencia From Produtos Where codigo = :codigo");
    q.setInt("codigo", codigo);
    q.open();
    // Throwing here stops listar before it inserts anything or enables a field.
    if (q.eof())
        throw platform::Error("EDatabaseError",
                              "Product " + std::to_string(codigo) + " not found in Produtos");
    LinhaCopia linha;
    linha.codigoReferencia = q.asInt("Codigo_Referencia");
    for (int i = 0; i < 4; ++i) {
        linha.precos[i] = q.asDouble("Lambre" + std::to_string(i + 1));
        linha.quantidades[i] = q.asInt("quant" + std::to_string(i + 1));
    }
    return linha;
}

void listar(TFormPrincipal& tela, const BlocoPromocional& bloco, int codigo) {
    const LinhaCopia linha = lerCopia(tela, codigo);
    db::Query& q = tela.Qry_Geral;
    q.setSql("Insert Into Tabela (Quant1, Quant2, Quant3, Quant4, Valor1, Valor2, Valor3, "
             "Valor4, Codigo, Promocao, CodRef, Loja) Values (:Quant1, :Quant2, :Quant3, "
             ":Quant4, :Valor1, :Valor2, :Valor3, :Valor4, :Codigo, :Promocao, :CodRef, :Loja)");
    for (int i = 0; i < 4; ++i) {
        q.setInt("Quant" + std::to_string(i + 1), linha.quantidades[i]);
        q.setDouble("Valor" + std::to_string(i + 1), linha.precos[i]);
    }
    q.setInt("Codigo", codigo);
    q.setText("Promocao", bloco.promocao);
    q.setInt("CodRef", linha.codigoReferencia);
    q.setText("Loja", kTableRowStoreCode);
    executarIsolada(tela.Tra_Geral, q);

    const ui::Form& form = tela;
    // Reached only after the insert is committed; if it fails, the fields stay as they were.
    habilitarCampos(form, bloco, true);
    if (bloco.tabela != TabelaPreco::T50000)
        return;
    form.control(bloco.grupo.rotuloCodigo).setEnabled(true);
    ui::CheckBox& cb80000 = caixa(form, TabelaPreco::T80000);
    cb80000.setEnabled(true);
    // Listing the 50 000 copy also ticks the 80 000 box when the price rule allows it. With 50 000
    // at 10.00, an 80 000 value of 10.00 is ticked, while 9.99 leaves the box enabled but
    // unticked.
    if (!valor80AbaixoDo50(form))
        cb80000.setChecked(true);
}

/// Removes the copy's row (with the 60 000 copy also the 80 000 one). A failure here must not
/// keep the clerk from unlisting on screen, so it is dropped, as the box has always done.
void apagarLinhas(TFormPrincipal& tela, const BlocoPromocional& bloco, bool comCopia80) {
    const ui::Form& form = tela;
    db::Query& q = tela.Qry_Geral;
    try {
        // Converted inside the try because inteiroDoTexto throws on a label without a number; that
        // error is dropped like a database one.
        const int codigo = inteiroDoTexto(form.control(bloco.grupo.rotuloCodigo).caption());
        if (comCopia80) {
            // One statement for both codes, so the two rows go together or, if it fails, both
            // stay.
            q.setSql("Delete From Tabela Where Codigo in (:Codigo, :Codigo80)");
            q.setInt("Codigo80", inteiroDoTexto(form.control("Label118").caption()));
        } else {
            q.setSql("Delete From Tabela Where Codigo = :Codigo");
        }
        q.setInt("Codigo", codigo);
        executarIsolada(tela.Tra_Geral, q);
    } catch (const platform::Error&) {
        // Ignored on purpose: a caption without a number or a database error.
    }
}

void retirar(TFormPrincipal& tela, const BlocoPromocional& bloco) {
    const ui::Form& form = tela;
    // Label118 holds the code of the 80 000 copy, and seven characters are the sign that there is
    // one. Without this test its conversion would throw and the 60 000 row would not be deleted
    // either.
    const bool comCopia80 =
        bloco.tabela == TabelaPreco::T60000 && form.control("Label118").caption().size() == 7;
    apagarLinhas(tela, bloco, comCopia80);
    if (comCopia80)
        caixa(form, TabelaPreco::T80000).setChecked(false);
    habilitarCampos(form, bloco, false);
    // The 80 000 box is usable only while the 50 000 copy is listed: listar enables it and this
    // turns it off again.
    if (bloco.tabela == TabelaPreco::T50000) {
        ui::CheckBox& cb80000 = caixa(form, TabelaPreco::T80000);
        cb80000.setChecked(false);
        cb80000.setEnabled(false);
    }
}

} // namespace

void cbPromocaoClick(TFormPrincipal& tela, TabelaPreco tabela) {
    // While this flag is false a click neither writes nor changes the screen, which lets other
    // code set the boxes without touching Tabela.
    if (!tela.AceitaCliquePromocao)
        return;
    const ui::Form& form = tela;
    const BlocoPromocional& bloco = blocoDaTabela(tabela);
    ui::CheckBox& marcada = caixa(form, tabela);
    // Checked only when the box is being ticked, so unlisting is never refused, and before any
    // write, so a refusal leaves Tabela as it was.
    if (tabela == TabelaPreco::T80000 && marcada.checked() && valor80AbaixoDo50(form)) {
        ui::messageBox({.text = "O valor da 80.000 não pode ser inferior ao valor da 50.000",
                        .type = ui::MessageType::Error});
        marcada.setChecked(false);
        return;
    }

    tela.MostrarStatus("Gravando dados na loja " + tela.motor().planilha().loja() +
                       std::string(bloco.sufixoStatus));
    const std::string& rotulo = form.control(bloco.grupo.rotuloCodigo).caption();
    // A ticked box whose label does not hold seven characters goes to retirar, so nothing is
    // inserted for a product without that copy.
    if (marcada.checked() && rotulo.size() == 7)
        listar(tela, bloco, inteiroDoTexto(rotulo));
    else
        retirar(tela, bloco);
    // Disabled after its own click; listing the 50 000 copy is what enables it again here.
    if (tabela == TabelaPreco::T80000)
        marcada.setEnabled(false);
    form.control("Panel1").setVisible(false);
}

void IndicarPromocao(TFormPrincipal& tela, int codigo, int codigoReferencia) {
    // Equal codes mean the product itself, marked "INDICAR". For a code of a promotional table,
    // the name kept in its block replaces whatever this comparison gave.
    std::string promocao = codigo == codigoReferencia ? "INDICAR" : "";
    const TabelaPreco tabela = tabelaDoCodigo(codigo);
    if (tabela != TabelaPreco::Normal)
        promocao = blocoDaTabela(tabela).promocao;
    // Matching on codigo makes a repeated run update the same row. Prices and quantities are not
    // named, so a row already listed keeps them.
    db::Query& q = tela.qryGeral;
    q.setSql("Update or insert into tabela (promocao, loja, codigo, codref, titulo) "
             "values (:promocao, :loja, :codigo, :codref, :titulo) matching (codigo)");
    q.setText("promocao", promocao);
    q.setText("loja", kTableRowStoreCode);
    q.setInt("codigo", codigo);
    q.setInt("codref", codigoReferencia);
    q.setText("titulo", "CALCULO EM LOTE");
    executarIsolada(tela.traGeral, q);
}

} // namespace calc
