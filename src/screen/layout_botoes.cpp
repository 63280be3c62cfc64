/*
 * Appends the lowest row of Grupo to the caller's list: buttons that start hidden or disabled
 * until other code releases them, two check boxes that start ticked, and the empty progress label.
 */
#include "screen/layout_partes.h"

namespace calc::layout {

namespace {

// The row ends at 608 + 28 = 636, inside the 645 pixels of Grupo's height.
constexpr int kTopoBotoes = 608;

ui::ControlSpec botao(std::string nome, std::string texto, int x, bool visivel = true,
                      bool habilitado = true) {
    return {.kind = ui::Kind::Button,
            .name = std::move(nome),
            .parent = kGrupo,
            .text = std::move(texto),
            .geometry = {x, kTopoBotoes, 110, 28},
            .enabled = habilitado,
            .visible = visivel};
}

} // namespace

void botoes(Specs& specs) {
    // The save buttons stay hidden until the activation has loaded the user's rights.
    specs.push_back(botao("btGravar", "Gravar (F5)", 8, false));
    specs.push_back(botao("btRepetir", "Repetir (F6)", 124, false));
    specs.push_back(botao("Button5", "Automático", 240, false));
    // The general footer needs a loaded product.
    specs.push_back(botao("Button7", "Rodapé Geral", 356, true, false));
    // A box 19 high placed 5 lower is about centred on the 28 of the buttons.
    specs.push_back(
        caixa("chCalculado", kGrupo, "Exibir calculado", {480, kTopoBotoes + 5, 120, 19}, true));
    specs.push_back(
        caixa("eRodape", kGrupo, "Exibir rodapé", {606, kTopoBotoes + 5, 110, 19}, true));
    specs.push_back(rotuloDados("Label8", kGrupo, "", {730, kTopoBotoes + 7, 610, 15}));
}

} // namespace calc::layout
