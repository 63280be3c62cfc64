// The product load's handlers: entering and leaving the code, its keys, and the load itself
// when the focus enters eData.

#include "screen/carga_produto.h"

#include "platform/error.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "pricing/motor_calculo.h"
#include "screen/bloco_promocional.h"
#include "screen/dicas_icms.h"
#include "screen/form_principal.h"
#include "screen/rodape.h"
#include "store/store_registry.h"

#include <string>

namespace calc {

namespace {

constexpr std::string_view kBotoesGravacao[] = {"btGravar", "btRepetir"};

void mensagemDeErro(std::string texto) {
    ui::messageBox({.text = std::move(texto), .type = ui::MessageType::Error});
}

/// Whether `key` may be typed into the code field.
bool teclaDoCodigo(char32_t key) {
    // Filters typed keys only. Text that gets in another way is caught by the codigoProduto test
    // in eDataEnter.
    return (key >= U'0' && key <= U'9') || key == ui::keys::Backspace || key == ui::keys::Enter ||
           key == ui::keys::Escape;
}

/// Steps 2 and 3 of the load: the screen before anything is read.
void prepararCarga(TFormPrincipal& tela) {
    // Runs before the store is checked and the product is looked up, so a load that stops there
    // leaves the screen already emptied and locked.
    Planilha& p = tela.motor().planilha();
    ContextoProduto& produto = tela.Produto;
    tela.control("Button7").setEnabled(true);
    tela.control("btCalcular").setEnabled(true);
    // Stays false for the whole load, so check boxes set by the program are not taken for clicks
    // by the clerk.
    tela.AceitaCliquePromocao = false;
    tela.BloquearPromocoes();
    tela.control("Panel1").setVisible(false);
    tela.control("eDolar").setVisible(false);
    tela.LimparEntradas();

    // Cleared so that nothing of the previous product remains if the load stops early.
    produto.NumericaCarregada = 0;
    produto.ComissaoCarregada = 0;
    produto.IpiSaidaProduto = 0;
    produto.Preco1NR = 0;
    for (ui::DatePicker* data :
         {&p.eDtDolarNegociado, &p.eDtDolarCalculado, &p.eDtDolarPago, &p.eDtDolarRecalculado})
        data->setDate(os::today());
    // A change made by the program records nothing; only the clerk's own change does.
    tela.get<ui::CheckBox>("eECommerce").setChecked(false);
    tela.control("btFlags").setEnabled(true);
    p.eDolarEntrada.setEnabled(false);
    p.eDolarEntradaCalculado.setEnabled(false);
    // A product need not have a copy in every table; without this, a missing one would keep the
    // previous product's code.
    for (std::string* copia :
         {&produto.Cod50, &produto.Cod60, &produto.Cod70, &produto.Cod80, &produto.Cod90})
        copia->clear();
}

/// Step 9 of the load: the footer of the selected store.
void rodapeDaLoja(TFormPrincipal& tela) {
    // A name findStore does not know leaves the footer buttons as they are, and the footer is
    // shown all the same.
    if (const std::optional<Store> loja = findStore(tela.control("eLojas").text()))
        tela.get<ui::RadioButton>(loja->footerButton).setChecked(true);
    tela.control("Panel1").setVisible(false);
    MostrarRodape(tela);
}

} // namespace

void eCodigoEnter(TFormPrincipal& tela) {
    ui::Application::instance().resetCursor();
    tela.AceitaCliquePromocao = false;
    tela.BloquearPromocoes();
    for (std::string_view botao : kBotoesGravacao)
        tela.control(botao).setEnabled(false);
    tela.control("Panel1").setTop(0); // aligned to the top of the group
    // Closing the panel moves the focus away from eCodigo, but the reset below still runs to its
    // end.
    if (ui::Control& compras = tela.control("panCompras"); compras.visible()) {
        compras.setVisible(false);
        tela.motor().planilha().eDataEntrada.setFocus();
    }
    tela.control("Button7").setEnabled(false);
    tela.control("btCalcular").setEnabled(false);
    tela.motor().memoria().aoEntrarCodigo();
    tela.control("Panel1").setVisible(false);
    tela.control("panEmbalagem").setVisible(false);
    tela.control("btFlags").setEnabled(false);
    ContextoProduto& produto = tela.Produto;
    produto.Flag1 = produto.Flag2 = produto.Flag3 = produto.Flag4 = produto.Flag5 = 0;
    produto.FlagAbc.clear();
    tela.LimparTela();
    for (const char* rotulo : {"eBikeUsada", "Label61", "Label57", "LabelLucroLambre"})
        tela.control(rotulo).setCaption("");
    tela.get<ui::ComboBox>("eAutomatico").setItemIndex(-1);
    tela.LimparEntradas();
    tela.control("Label1").setCaption("");
    tela.EntradasAlteradas = false;
    // Stays false until eDataEnter has found the product.
    tela.ProdutoCarregado = false;
}

void eCodigoKeyPress(TFormPrincipal& tela, char32_t& key) {
    if (!teclaDoCodigo(key)) {
        // The key is passed by reference, and 0 discards it.
        key = 0;
        return;
    }
    if (key == ui::keys::Escape) {
        tela.get<ui::Edit>("eCodigo").selectAll();
    } else if (key == ui::keys::Enter) {
        // Set before the focus moves, because entering eData starts the load through eDataEnter,
        // which must find both the default ICMS and the date in place.
        tela.Produto.IcmsEntradaPadrao = 0;
        auto& data = tela.get<ui::DatePicker>("eData");
        data.setDate(os::today());
        data.setFocus();
    }
}

void eCodigoExit(TFormPrincipal& tela) {
    if (tela.motor().planilha().codigoProduto() > 0)
        tela.LimparTela();
}

// Runs the load in a fixed order: checks, last calculation and main-store prices, product,
// restored inputs, footer, copies, margin. Each failed check returns early with its own focus
// target, and an exception leaves the remaining steps undone.
void eDataEnter(TFormPrincipal& tela) {
    // Cleared first, so every early return leaves the screen marked as having no product.
    tela.ProdutoCarregado = false;
    MotorCalculo& motor = tela.motor();
    if (motor.planilha().codigoProduto() <= 0) {
        tela.control("eCodigo").setFocus();
        return;
    }
    prepararCarga(tela);
    // An index below 0 means that no store is selected.
    if (tela.get<ui::ComboBox>("eLojas").itemIndex() < 0) {
        mensagemDeErro("Escolha uma loja");
        tela.control("eLojas").setFocus();
        return;
    }
    tela.AtualizarBotoes();
    // A batch skips the log entry, the comparison prices and the ICMS hints, and keeps whatever
    // IcmsEntradaPadrao already holds.
    if (!tela.EmLote) {
        UltimoCalculo(tela);
        PrecosLambre(tela);
        // Replaces the 0 set by the Enter key, and comes before RestaurarCalculo, which uses this
        // default when the product has no earlier calculation.
        tela.Produto.IcmsEntradaPadrao = 6.0;
    }
    // Comes after PrecosLambre, which may switch the connection and then return it to the selected
    // store; the product must be read from that store's database.
    if (!ConsultarProduto(tela)) {
        ui::Application::instance().beep();
        mensagemDeErro("Código não encontrado");
        tela.control("eCodigo").setFocus();
        return;
    }
    tela.ProdutoCarregado = true;
    // After the product query, so that the hints describe the product being loaded.
    if (!tela.EmLote)
        mostrarDicasIcms(tela.control("eLojas").text(), tela.Produto);
    RestaurarCalculo(tela);
    if (tela.get<ui::CheckBox>("eRodape").checked())
        rodapeDaLoja(tela);
    // Unlocking comes before the copies are filled, so for each copy found the listed or unlisted
    // state has the last word on its fields.
    if (tela.control("eAutomatico").text() == "SIM")
        tela.LiberarPromocoes();
    PreencherCopiasPromocionais(tela);
    motor.memoria().aoCarregarProduto();
    motor.CalcularMargemBalcao();
    // Recalculates last, when the restored inputs, the copies and the counter margin are all in
    // place.
    if (tela.get<ui::CheckBox>("chCalculado").checked())
        motor.Recalcular();
    // Clicks count again only after a complete load; an early return or an exception leaves them
    // ignored.
    tela.AceitaCliquePromocao = true;
    tela.control("eData").setFocus();
}

void chCalculadoClick(TFormPrincipal& tela) {
    const bool calculado = tela.get<ui::CheckBox>("chCalculado").checked();
    // The button and the check box exclude each other: with the box checked, eDataEnter
    // recalculates by itself.
    tela.control("btCalcular").setVisible(!calculado);
    for (const char* botao : {"Button5", "btRepetir", "btGravar"})
        tela.control(botao).setEnabled(calculado);
    tela.control("eCodigo").setFocus();
}

// The three results replace anything typed in those fields. With 200 in vlrFora2 they become 191,
// 205 and 210.
void vlrFora2Exit(TFormPrincipal& tela) {
    Planilha& p = tela.motor().planilha();
    const double v = p.vlrFora2.value();
    p.vlrFora1.setValue(v - v * 4.5 / 100);
    p.vlrFora3.setValue(v + v * 2.5 / 100);
    p.vlrFora4.setValue(v + v * 5.0 / 100);
}

int codigoReferencia(const TFormPrincipal& tela) {
    const std::string& legenda = tela.control("lblCodigo").caption();
    const std::optional<int> codigo = lerInteiro(legenda);
    // Throws instead of returning 0, so that no query runs with a code the screen does not show.
    if (!codigo)
        throw platform::Error("EConvertError", "'" + legenda + "' is not a valid integer value");
    return *codigo;
}

// The handlers keep a reference to the screen, so it must stay at the same address and outlive
// them. The key handler takes its argument by reference so that a refused key can be set to 0.
void ligarCargaProduto(TFormPrincipal& tela) {
    ui::Control& codigo = tela.control("eCodigo");
    codigo.onEnter = [&tela] { eCodigoEnter(tela); };
    codigo.onKeyPress = [&tela](char32_t& key) { eCodigoKeyPress(tela, key); };
    codigo.onExit = [&tela] { eCodigoExit(tela); };
    tela.control("eData").onEnter = [&tela] { eDataEnter(tela); };
    tela.control("chCalculado").onClick = [&tela] { chCalculadoClick(tela); };
    tela.control("vlrFora2").onExit = [&tela] { vlrFora2Exit(tela); };
}

} // namespace calc
