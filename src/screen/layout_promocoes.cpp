#include "screen/componentes_tela.h"
#include "screen/layout_partes.h"

namespace calc::layout {

namespace {

constexpr int kLinha1 = 398;
constexpr int kLinha2 = 424;
constexpr int kLarguraValor = 70;
constexpr int kLarguraQuantidade = 40;

/// Where each table's group starts on its line: 50 000 to 80 000 share the first line.
struct Posicao {
    int x;
    int y;
};
constexpr std::array<Posicao, 5> kPosicoes = {{
    {8, kLinha1},
    {350, kLinha1},
    {690, kLinha1},
    {1072, kLinha1},
    {8, kLinha2},
}};

/// Check box, code label, price fields and quantity fields of one table; returns the x after.
int grupoPromocional(Specs& specs, const GrupoPromocional& g, Posicao em) {
    ui::ControlSpec box =
        caixa(std::string(g.caixa), kGrupo, std::string(g.tabela), {em.x, em.y + 1, 66, 19});
    // The 80 000 listing follows the 50 000 one: only listing the 50 000 copy enables it.
    box.enabled = g.caixa != "cb80000";
    specs.push_back(std::move(box));
    specs.push_back(
        rotuloDados(std::string(g.rotuloCodigo), kGrupo, "", {em.x + 68, em.y + 3, 56, 15}));
    int x = em.x + 126;
    for (std::string_view valor : g.valores) {
        if (valor.empty())
            continue;
        specs.push_back(numero(std::string(valor), kGrupo, {x, em.y, kLarguraValor, 21}, 2, false));
        x += kLarguraValor + 4;
    }
    for (std::string_view quantidade : g.quantidades) {
        if (quantidade.empty())
            continue;
        specs.push_back(
            numero(std::string(quantidade), kGrupo, {x, em.y, kLarguraQuantidade, 21}, 0, true));
        x += kLarguraQuantidade + 2;
    }
    return x;
}

} // namespace

void promocoes(Specs& specs) {
    // The block is reached by clicks and by the Enter keys of its quantities, not by Tab:
    // Tab walks the fields a calculation is typed into.
    int x = 0;
    for (std::size_t i = 0; i < kGruposPromocionais.size(); ++i)
        x = grupoPromocional(specs, kGruposPromocionais[i], kPosicoes[i]);

    x += 24;
    const int y = kLinha2;
    specs.push_back(rotulo("ePromoNumerica", kGrupo, "Prom. Numér.", {x, y + 3, 90, 15}));
    specs.push_back(numero("ePromoNumerica", kGrupo, {x + 92, y, 50, 21}, 0, true));
    x += 154;
    specs.push_back(rotulo("ePromoComissao", kGrupo, "Prom. Comiss.", {x, y + 3, 92, 15}));
    specs.push_back(numero("ePromoComissao", kGrupo, {x + 94, y, 50, 21}, 0, true));
    x += 160;
    specs.push_back(rotuloDados("Label7", kGrupo, "Entrar nas Promoções", {x, y + 3, 140, 15}));
    specs.push_back({.kind = ui::Kind::ComboBox,
                     .name = "eAutomatico",
                     .parent = kGrupo,
                     .geometry = {x + 142, y, 60, 21},
                     .items = {"SIM", "NAO"}});
    x += 216;
    specs.push_back(caixa("eECommerce", kGrupo, "e-Commerce", {x, y + 1, 100, 19}));
    x += 106;
    // The product load enables it.
    specs.push_back({.kind = ui::Kind::Button,
                     .name = "btFlags",
                     .parent = kGrupo,
                     .text = "Flags",
                     .geometry = {x, y - 2, 70, 25},
                     .enabled = false});
    x += 84;
    specs.push_back(
        caixa("chFora", kGrupo, "Exibir valores para fora do Estado", {x, y + 1, 230, 19}));
}

} // namespace calc::layout
