/*
 * Builds the hidden panel of the general footer, one block per entry of kBlocosCompras stacked
 * downwards. Each block repeats the main screen's footer grid and promotional fields under the
 * same names plus the store's suffix, so a copy can be reached through nomeNoBloco. Containers are
 * appended before what they hold, and the list keeps that order.
 */
#include "screen/componentes_tela.h"
#include "screen/layout_partes.h"
#include "screen/layout_principal.h"

namespace calc::layout {

namespace {

// Five promotional lines start at 4 and step by 21, so the last one ends at 4 + 84 + 20 = 108,
// just inside.
constexpr int kAlturaBloco = 112;
constexpr int kPromocoesX = 770;

/// The promotional codes, values and quantities of one block, one table to a line.
void promocoesDoBloco(Specs& specs, const std::string& pai, const BlocoCompras& bloco) {
    int y = 4;
    for (const GrupoPromocional& g : kGruposPromocionais) {
        specs.push_back(rotulo(nomeNoBloco("Tabela" + std::string(g.caixa), bloco), pai,
                               std::string(g.tabela), {kPromocoesX, y + 3, 44, 15}));
        specs.push_back(rotuloDados(nomeNoBloco(g.rotuloCodigo, bloco), pai, "",
                                    {kPromocoesX + 46, y + 3, 56, 15}));
        int x = kPromocoesX + 104;
        // An empty name means the table lacks that field: nothing is added and x stays, so the
        // next field closes the gap.
        auto campo = [&](std::string_view nome, int casas, int largura) {
            if (nome.empty())
                return;
            ui::ControlSpec spec =
                numero(nomeNoBloco(nome, bloco), pai, {x, y, largura, 20}, casas, false);
            spec.readOnly = true;
            specs.push_back(std::move(spec));
            x += largura + 2;
        };
        for (std::string_view valor : g.valores)
            campo(valor, 2, 68);
        for (std::string_view quantidade : g.quantidades)
            campo(quantidade, 0, 40);
        y += 21;
    }
}

} // namespace

void compras(Specs& specs) {
    const std::string painel = "panCompras";
    const std::string rolagem = "ScrollBox1";
    // CallProc and the general footer place it; it covers the sheet and the footer.
    specs.push_back({.kind = ui::Kind::Panel,
                     .name = painel,
                     .parent = kGrupo,
                     .geometry = {7, 2, 1336, 600},
                     .visible = false});
    specs.push_back({.kind = ui::Kind::Panel,
                     .name = rolagem,
                     .parent = painel,
                     .geometry = {2, 2, 1330, 594},
                     .color = ui::colors::White});
    int y = 2;
    for (const BlocoCompras& bloco : kBlocosCompras) {
        const std::string pai = nomeNoBloco("panBloco", bloco);
        specs.push_back({.kind = ui::Kind::Panel,
                         .name = pai,
                         .parent = rolagem,
                         .geometry = {2, y, 1322, kAlturaBloco}});
        // The title fills the corner left of the column headings, whose first cell starts at 8 +
        // 100.
        ui::ControlSpec titulo =
            rotulo(nomeNoBloco("Bloco", bloco), pai, std::string(bloco.loja), {8, 4, 90, 15});
        titulo.fontBold = true;
        specs.push_back(std::move(titulo));
        gradeRodape(specs, pai, bloco.sufixo, 8, 4, false);
        promocoesDoBloco(specs, pai, bloco);
        // Blocks start at 2, 118, 234, 350 and 466; the last ends at 578 of the 594 pixels.
        y += kAlturaBloco + 4;
    }
}

} // namespace calc::layout
