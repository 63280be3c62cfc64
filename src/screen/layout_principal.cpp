/*
 * Supplies the builders the layout parts share and runs those parts to put the whole screen on the
 * form. The parts only fill lists; ui::declare, called once before and once after the engine's
 * calculation sheet, hands them to the form. The order of the calls therefore sets both the Tab
 * order and what lies on top.
 */
#include "screen/layout_principal.h"

#include "platform/ui/form.h"
#include "pricing/planilha_layout.h"
#include "screen/layout_partes.h"

namespace calc {

namespace layout {

ui::ControlSpec rotulo(std::string_view nome, const std::string& pai, std::string texto,
                       ui::Rect geometria) {
    // The prefix lets a caption take the name of its field: lbl_eData stands beside eData without
    // a clash of names.
    return {.kind = ui::Kind::Label,
            .name = "lbl_" + std::string(nome),
            .parent = pai,
            .text = std::move(texto),
            .geometry = geometria};
}

ui::ControlSpec rotuloDados(std::string nome, const std::string& pai, std::string texto,
                            ui::Rect geometria, bool direita) {
    return {.kind = ui::Kind::Label,
            .name = std::move(nome),
            .parent = pai,
            .text = std::move(texto),
            .geometry = geometria,
            .alignment = direita ? ui::Alignment::Right : ui::Alignment::Left};
}

ui::ControlSpec numero(std::string nome, const std::string& pai, ui::Rect geometria, int casas,
                       bool tab) {
    // The decimals also choose the display: 0 shows a quantity as Float, 2 shows a price as Money.
    return {.kind = ui::Kind::NumericEdit,
            .name = std::move(nome),
            .parent = pai,
            .geometry = geometria,
            .tabStop = tab,
            .alignment = ui::Alignment::Right,
            .decimals = casas,
            .display = casas == 0 ? ui::NumberDisplay::Float : ui::NumberDisplay::Money};
}

ui::ControlSpec caixa(std::string nome, const std::string& pai, std::string texto,
                      ui::Rect geometria, bool marcada) {
    return {.kind = ui::Kind::CheckBox,
            .name = std::move(nome),
            .parent = pai,
            .text = std::move(texto),
            .geometry = geometria,
            .checked = marcada};
}

} // namespace layout

void declararTelaPrincipal(ui::Form& form) {
    form.setGeometry({0, 0, kLarguraTela, kAlturaTela});
    form.setColor(ui::colors::White);
    form.setKeyPreview(true);

    layout::Specs antes;
    layout::topo(antes);
    layout::inicioGrupo(antes);
    ui::declare(form, antes);

    // The sheet comes before the second list, which places controls in the engine's grpPrecos.
    declararPlanilha(form, layout::kGrupo);

    layout::Specs depois;
    layout::complementosGrupo(depois);
    layout::promocoes(depois);
    layout::rodape(depois);
    layout::botoes(depois);
    // Declared last so that it lies over everything else of Grupo when shown.
    layout::compras(depois);
    ui::declare(form, depois);
}

// The suffix brings its own underscore, so the parts are simply joined.
std::string nomeNoBloco(std::string_view componente, const BlocoCompras& bloco) {
    return std::string(componente) + std::string(bloco.sufixo);
}

} // namespace calc
