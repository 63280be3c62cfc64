/*
 * Connects the sheet's controls to the price engine. ligarEventosPlanilha assigns exit, entry,
 * key, change and click handlers that hold references to the engine, its sheet and its
 * MemoriaCalculo, so the engine must live as long as those handlers can fire. Leaving an input
 * marks the inputs as changed, stores what has to be remembered and then recalculates. Entry
 * handlers prepare a cell or record its value for a later comparison. A handler is set by
 * assignment, so assigning the same event of a control again replaces the earlier action.
 */
#include "pricing/eventos_planilha.h"

#include "platform/error.h"
#include "platform/os/clock.h"
#include "platform/ui/check_box.h"
#include "platform/ui/keys.h"
#include "platform/ui/number_format.h"
#include "pricing/motor_calculo.h"

#include <array>
#include <cmath>
#include <functional>

namespace calc {

namespace {

using ui::NumericEdit;

/// Leaving an input of the product recalculates, after the cell's own action.
void recalculaAoSair(MotorCalculo& motor, ui::Control& campo, std::function<void()> antes = {},
                     std::function<void()> depois = {}) {
    // The order is fixed: antes stores what the clerk typed before Recalcular can write to the
    // cells, and depois works on the recalculated sheet. Both are moved into the handler because
    // they must outlast this call.
    campo.onExit = [&motor, antes = std::move(antes), depois = std::move(depois)] {
        motor.tela().marcarEntradasAlteradas();
        if (antes)
            antes();
        motor.Recalcular();
        if (depois)
            depois();
    };
}

/// A rate whose typed value beats the rules: its enter and leave values are recorded.
void memorizaDigitado(MotorCalculo& motor, NumericEdit& taxa, ValorDigitado& memoria) {
    // Entering at 12 and leaving at 18 makes digitado() true; leaving the cell unchanged stores
    // two equal values and makes it false.
    taxa.onEnter = [&taxa, &memoria] { memoria.entrada = taxa.value(); };
    recalculaAoSair(motor, taxa, [&taxa, &memoria] { memoria.saida = taxa.value(); });
}

// Leaving the date, a current price or a Lambre price marks the inputs as changed in either case,
// but recalculates only while chCalculado is checked.
void eDataExit(MotorCalculo& motor, ui::CheckBox& chCalculado) {
    motor.tela().AtualizarBotoes();
    motor.tela().marcarEntradasAlteradas();
    if (chCalculado.checked())
        motor.Recalcular();
}

void ligarSaidas(MotorCalculo& motor) {
    Planilha& p = motor.planilha();
    MemoriaCalculo& memoria = motor.memoria();
    for (NumericEdit* campo :
         {&p.eNF, &p.eDolarEntrada, &p.ePedido, &p.eDolarEntradaCalculado, &p.ePIS_Entrada,
          &p.eCofins_Entrada, &p.eFrete, &p.eValorFabrica, &p.eFilial, &p.eCAT, &p.ePIS_Saida,
          &p.eCofins_Saida, &p.ePREVIDENCIA, &p.eCusto, &p.eLucro})
        recalculaAoSair(motor, *campo);
    // The handlers keep references into memoria.digitada. They stay valid when a new code is
    // entered, because aoEntrarCodigo assigns over the same object instead of replacing it.
    memorizaDigitado(motor, p.eIPI_Entrada, memoria.digitada.eIPI_Entrada);
    memorizaDigitado(motor, p.eSubstituicao, memoria.digitada.eSubstituicao);
    memorizaDigitado(motor, p.eICMS_Entrada, memoria.digitada.eICMS_Entrada);
    // The exit rate is stored before the recalculation, so the memory holds what the clerk left in
    // the cell and not a value the rules write afterwards.
    recalculaAoSair(motor, p.eICMS_Saida,
                    [&p, &memoria] { memoria.UltimoICMSSaida = p.eICMS_Saida.value(); });
    // The levels come after Recalcular, so they are derived from the 30-day price as the
    // recalculation left it.
    recalculaAoSair(motor, p.VlCalculado2, {}, [&motor] { motor.CalcularNiveis(); });

    auto& chCalculado = p.form.get<ui::CheckBox>("chCalculado");
    for (ui::Control* campo : std::initializer_list<ui::Control*>{
             &p.form.control("eData"), &p.vlAtual1, &p.vlAtual2, &p.vlAtual3, &p.vlAtual4,
             &p.VlAtual5, &p.VlAtual6, &p.vlLambre1, &p.vlLambre2, &p.vlLambre3, &p.vlLambre4,
             &p.VlLambre5, &p.VlLambre6})
        campo->onExit = [&motor, &chCalculado] { eDataExit(motor, chCalculado); };
}

void ligarEntradas(MotorCalculo& motor) {
    Planilha& p = motor.planilha();
    MemoriaCalculo& memoria = motor.memoria();
    // With a substitution rate above zero, the entry ICMS is cleared before the recalculation, so
    // the rules start from a zero in that cell.
    p.eFrete.onEnter = [&motor, &p] {
        if (p.eSubstituicao.value() > 0)
            p.eICMS_Entrada.setValue(0);
        motor.Recalcular();
    };
    // Brings back the rate the clerk last left here, replacing what the cell shows now. Zero
    // stands for no memory, so a remembered 0 is not restored.
    p.eICMS_Saida.onEnter = [&p, &memoria] {
        if (memoria.UltimoICMSSaida > 0)
            p.eICMS_Saida.setValue(memoria.UltimoICMSSaida);
    };
    // From the entry date on, the substitution rate on the sheet counts as typed.
    p.eDataEntrada.onEnter = [&p, &memoria] {
        // Only the leave value is set. After a product load the enter value is 0, so a rate of 30
        // on the sheet makes digitado() true, while a rate of 0 does not.
        memoria.digitada.eSubstituicao.saida = p.eSubstituicao.value();
        memoria.ForaEstadoFeito = false;
    };
    // The pairs follow the order of Cotacao, because the loop index also selects the slot in
    // memoria.dolarEntrada.
    const std::array<std::pair<NumericEdit*, ui::DatePicker*>, 4> cotacoes{{
        {&p.eDolarNegociado, &p.eDtDolarNegociado},
        {&p.eDolarCalculado, &p.eDtDolarCalculado},
        {&p.eDolarPago, &p.eDtDolarPago},
        {&p.eDolarRecalculado, &p.eDtDolarRecalculado},
    }};
    for (std::size_t i = 0; i < cotacoes.size(); ++i) {
        // Plain variables, not a structured binding: clang 14 cannot capture bindings.
        auto* cotacao = cotacoes[i].first;
        auto* data = cotacoes[i].second;
        double& lembrada = memoria.dolarEntrada[i];
        cotacao->onEnter = [cotacao, &lembrada] { lembrada = cotacao->value(); };
        // Entering the date sets today when the quote differs from its value at its last entry:
        // 5.10 changed to 5.20 moves the date, an untouched quote keeps it.
        data->onEnter = [cotacao, data, &lembrada] {
            if (cotacao->value() != lembrada)
                data->setDate(os::today());
        };
    }
    const auto balcao2 = [&p] {
        p.VlBalcao6.setValue(p.VlBalcao5.value() * 0.1 + p.VlBalcao5.value());
    };
    p.VlBalcao6.onEnter = balcao2;
    p.eDifBalcao2.onEnter = balcao2;
}

void ligarTeclas(MotorCalculo& motor) {
    Planilha& p = motor.planilha();
    const auto ligar = [&motor](ui::Control& campo) {
        campo.onKeyPress = [&motor, &campo](char32_t& key) { eDataKeyPress(motor, campo, key); };
    };
    ligar(p.form.control("eData"));
    ligar(p.eDataEntrada);
    for (NumericEdit* celula : p.celulasDigitaveis())
        ligar(*celula);
}

} // namespace

void eDataKeyPress(MotorCalculo& motor, const ui::Control& campo, char32_t& key) {
    motor.tela().AtualizarBotoes();
    if (key == U'.') {
        key = U',';
    } else if (key == ui::keys::Enter || key == ui::keys::Backspace) {
        campo.form()->selectNext(&campo, key == ui::keys::Enter);
        key = 0;
    }
}

void Label84Click(MotorCalculo& motor) {
    Planilha& p = motor.planilha();
    p.eCodigo.setText(p.form.control("Label84").caption());
    p.eCodigo.setFocus();
}

void Label90Click(MotorCalculo& motor) {
    Planilha& p = motor.planilha();
    p.eCodigo.setText(p.form.control("Label90").caption());
    p.eCodigo.setFocus();
}

void eQde60Exit(MotorCalculo& motor) {
    const ui::Form& form = motor.planilha().form;
    const std::string& legenda = form.control("Label90").caption();
    const std::optional<int> codigo = lerInteiro(legenda);
    // A caption that is not a number stops here, so AtualizarQuantidades is not called with a
    // made-up code such as the 0 that TextoParaInteiro would give.
    if (!codigo)
        throw platform::Error("EConvertError", "'" + legenda + "' is not a valid integer value");
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    const int quantidade =
        static_cast<int>(std::trunc(ui::readCellNumber(form.control("eQde60").text())));
    motor.tela().AtualizarQuantidades(*codigo, quantidade, quantidade, quantidade, quantidade);
}

void ligarEventosPlanilha(MotorCalculo& motor) {
    Planilha& p = motor.planilha();
    ligarSaidas(motor);
    ligarEntradas(motor);
    ligarTeclas(motor);
    // eCusto also has an exit handler from ligarSaidas. The two events are separate, so the
    // margins follow the change and the recalculation waits for the exit.
    for (NumericEdit* celula : {&p.VlBalcao5, &p.VlBalcao6, &p.eCusto})
        celula->onChange = [&motor] { motor.CalcularMargemBalcao(); };
    p.form.control("btCalcular").onClick = [&motor] { motor.Recalcular(); };
    // Enter on "Rodapé Geral" goes on to the date instead of opening the general footer.
    ui::Control& rodapeGeral = p.form.control("Button7");
    rodapeGeral.setWantsSpecialKeys(true);
    rodapeGeral.onKeyDown = [&form = p.form](int& key) {
        if (key != ui::keys::Enter)
            return;
        key = 0;
        form.control("eData").setFocus();
    };
    p.form.control("Label84").onClick = [&motor] { Label84Click(motor); };
    p.form.control("Label90").onClick = [&motor] { Label90Click(motor); };
    p.form.control("eQde60").onExit = [&motor] { eQde60Exit(motor); };
}

} // namespace calc
