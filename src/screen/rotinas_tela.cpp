// The small screen routines every part of the screen uses.

#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/numeric_edit.h"
#include "pricing/atualizar_quantidades.h"
#include "pricing/motor_calculo.h"
#include "screen/componentes_tela.h"
#include "screen/form_principal.h"

namespace calc {

namespace {

/// Every price and quantity field of the promotional block, in the block's order.
template <class Acao> void paraCadaCampoPromocional(Acao acao) {
    // A group leaves the names it does not use empty, and those are skipped, so acao receives only
    // real field names. Within a group the prices come before the quantities. Check boxes and code
    // labels are not visited, so the callers handle them themselves.
    for (const GrupoPromocional& grupo : kGruposPromocionais) {
        for (std::string_view valor : grupo.valores)
            if (!valor.empty())
                acao(valor);
        for (std::string_view quantidade : grupo.quantidades)
            if (!quantidade.empty())
                acao(quantidade);
    }
}

} // namespace

void TFormPrincipal::MostrarStatus(std::string_view texto) {
    ui::Control& painel = control("Panel1");
    painel.setVisible(true);
    painel.setLeft(5);
    painel.setCaption(std::string(texto));
    // Handling the pending events lets the new text appear while the caller is still busy, as in
    // the store loop of rodapeTotalGeral. Other handlers can therefore run before this returns.
    // The panel stays visible afterwards; hiding it is up to the caller.
    ui::Application::instance().processEvents();
}

void TFormPrincipal::AtualizarBotoes() {
    // The view paints every change of the buttons as it happens; nothing is left to repaint.
}

// MostrarRodape needs this before it computes, because somarVendas adds to what the grid already
// shows and would count on top of the previous footer. "TOTAL GERAL" relies on the same adding: it
// clears once, before its loop, and not between stores.
void TFormPrincipal::LimparTela() {
    for (std::string_view rotulo : kRotulosChegada)
        control(rotulo).setCaption("");
    for (std::string_view rotulo : kRotulosZeradosRodape)
        control(rotulo).setCaption("0");
    for (const GrupoPromocional& grupo : kGruposPromocionais)
        for (std::string_view valor : grupo.valores)
            if (!valor.empty())
                get<ui::NumericEdit>(valor).setValue(0);
    for (const GrupoPromocional& grupo : kGruposPromocionais)
        for (std::string_view quantidade : grupo.quantidades)
            if (!quantidade.empty())
                get<ui::NumericEdit>(quantidade).setValue(0);
    // The code labels are emptied before the boxes are unchecked, so a click handler that
    // runs meanwhile has no code to unlist.
    for (const GrupoPromocional& grupo : kGruposPromocionais)
        control(grupo.rotuloCodigo).setCaption("");
    for (const GrupoPromocional& grupo : kGruposPromocionais)
        get<ui::CheckBox>(grupo.caixa).setChecked(false);
}

void TFormPrincipal::LimparEntradas() {
    Planilha& p = motor_->planilha();
    get<ui::DatePicker>("eData").setDate(os::today());
    for (ui::NumericEdit* campo : {&p.eICMS_Entrada, &p.eFrete,        &p.eCofins_Entrada,
                                   &p.ePIS_Entrada,  &p.eSubstituicao, &p.eIPI_Entrada,
                                   &p.ePedido,       &p.eNF,           &p.eValorFabrica,
                                   &p.eFilial,       &p.eCAT,          &p.eICMS_Saida,
                                   &p.eIPI_Saida,    &p.ePIS_Saida,    &p.eCofins_Saida,
                                   &p.eIRPJ,         &p.eCSLL,         &p.eDespesas,
                                   &p.eCusto,        &p.eLucro,        &p.ePREVIDENCIA})
        campo->setValue(0);
    // Kept out of the zeroing list because this rate starts at 12, while its amount vCartaoCredito
    // does start at 0 below.
    p.eCartaoCredito.setValue(12);
    get<ui::NumericEdit>("ePromoNumerica").setValue(0);
    for (ui::NumericEdit* fora : {&p.vlrFora1, &p.vlrFora2, &p.vlrFora3, &p.vlrFora4}) {
        fora->setValue(0);
        // Closed to typing as well as emptied. Nothing in this method opens the four fields again.
        fora->setReadOnly(true);
    }
    for (ui::NumericEdit* preco :
         {&p.vlAtual1, &p.vlAtual2, &p.vlAtual3, &p.vlAtual4, &p.VlAtual5, &p.VlAtual6,
          &p.vlLambre1, &p.vlLambre2, &p.vlLambre3, &p.vlLambre4, &p.VlLambre5, &p.VlLambre6})
        preco->setValue(0);
    // Never 0, so that the profit divisions never meet a zero price.
    for (ui::NumericEdit* preco : {&p.VlCalculado1, &p.VlCalculado2, &p.VlCalculado3,
                                   &p.VlCalculado4, &p.VlBalcao5, &p.VlBalcao6})
        preco->setValue(0.01);
    for (ui::NumericEdit* valor :
         {&p.vIPI_Entrada, &p.vSubstituicao, &p.vPIS_Entrada, &p.vCofins_Entrada, &p.vFrete,
          &p.vICMS_Entrada, &p.vICMS_Saida, &p.vIPI_Saida, &p.vPIS_Saida, &p.vCofins_Saida,
          &p.vDespesas, &p.vCartaoCredito, &p.vIRPJ, &p.vCSLL, &p.vPrevidencia})
        valor->setValue(0);
    // Four exit rates are zeroed above, but only these three go through LiberarCelula; eIPI_Saida
    // is just set to 0.
    for (ui::NumericEdit* taxa : {&p.eICMS_Saida, &p.ePIS_Saida, &p.eCofins_Saida})
        LiberarCelula(*taxa);
    get<ui::CheckBox>("eECommerce").setChecked(false);
}

// Not fully undone by LiberarPromocoes, which enables the controls again but does not bring back
// the checks removed here. The price and quantity fields are disabled last, so a click handler
// triggered by the unchecking runs before this method has disabled them.
void TFormPrincipal::BloquearPromocoes() {
    for (const GrupoPromocional& grupo : kGruposPromocionais) {
        auto& caixa = get<ui::CheckBox>(grupo.caixa);
        caixa.setChecked(false); // its click handler runs when it was checked
        caixa.setEnabled(false);
        control(grupo.rotuloCodigo).setEnabled(false);
    }
    paraCadaCampoPromocional([this](std::string_view campo) { control(campo).setEnabled(false); });
}

void TFormPrincipal::LiberarPromocoes() {
    // Lowered before the first control is enabled and not raised again before the method returns.
    AceitaCliquePromocao = false;
    paraCadaCampoPromocional([this](std::string_view campo) { control(campo).setEnabled(true); });
    for (const GrupoPromocional& grupo : kGruposPromocionais) {
        control(grupo.rotuloCodigo).setEnabled(true);
        // The 80 000 box follows the 50 000 listing; only that listing enables it.
        if (grupo.caixa != "cb80000")
            control(grupo.caixa).setEnabled(true);
    }
}

void TFormPrincipal::AtualizarQuantidades(int codigo, int q1, int q2, int q3, int q4) {
    ui::Control& progresso = control("Label8");
    progresso.setCaption("Atualizando o Código:  " + std::to_string(codigo));
    // Taken before the write, so it names the database the screen was on; CarregarPermissoes
    // passes it on as the working database.
    BancoAtual = AIBKVL.databaseName();
    // The location handed over is LAMBRE's, whatever store the connection is on.
    gravarQuantidades(Tra_Geral, Qry_Geral, Locais.ofStore("LAMBRE"), codigo, {q1, q2, q3, q4});
    progresso.setCaption("");
}

} // namespace calc
