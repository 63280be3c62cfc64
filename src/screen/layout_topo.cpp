#include "screen/layout_partes.h"
#include "store/store_registry.h"

namespace calc::layout {

namespace {

/// The top strip is dark so the caption and the product stand out; its texts are white.
constexpr int kAzulEscuro = 6697728; // RGB 0,51,102

ui::ControlSpec textoClaro(ui::ControlSpec spec) {
    spec.fontColor = ui::colors::White;
    return spec;
}

} // namespace

void topo(Specs& specs) {
    const std::string p = "AdvPanel1";
    specs.push_back(
        {.kind = ui::Kind::Panel, .name = p, .geometry = {0, 0, 1366, 58}, .color = kAzulEscuro});
    specs.push_back({.kind = ui::Kind::Label,
                     .name = "FCaption",
                     .parent = p,
                     .geometry = {8, 6, 262, 22},
                     .fontColor = ui::colors::White,
                     .fontBold = true,
                     .fontSize = 16});
    specs.push_back(textoClaro(rotulo("eLojas", p, "Loja", {280, 9, 30, 15})));

    std::vector<std::string> lojas;
    for (const Store& loja : kStores)
        lojas.emplace_back(loja.code);
    specs.push_back({.kind = ui::Kind::ComboBox,
                     .name = "eLojas",
                     .parent = p,
                     .geometry = {312, 6, 120, 21},
                     .items = std::move(lojas)});

    specs.push_back(textoClaro(rotulo("eCodigo", p, "Código", {444, 9, 42, 15})));
    // FormCreate puts the code on the right.
    specs.push_back({.kind = ui::Kind::Edit,
                     .name = "eCodigo",
                     .parent = p,
                     .text = "0",
                     .geometry = {488, 6, 90, 21}});

    specs.push_back(textoClaro(rotuloDados("lblCodigo", p, "", {590, 9, 70, 15})));
    ui::ControlSpec produto = textoClaro(rotuloDados("lblProduto", p, "", {664, 9, 480, 15}));
    produto.fontBold = true;
    specs.push_back(std::move(produto));
    // A setting of the session, not of the product: Tab from the code goes on to the date.
    ui::ControlSpec automatico = textoClaro(
        caixa("ePromocoes", p, "Calcular Promoções Automático", {1150, 7, 210, 19}, true));
    automatico.tabStop = false;
    specs.push_back(std::move(automatico));

    specs.push_back(textoClaro(rotuloDados("lblItens", p, "", {280, 36, 864, 15})));
    ui::ControlSpec usada = rotuloDados("eBikeUsada", p, "", {1150, 36, 130, 15});
    usada.fontColor = 65535; // yellow: a used bicycle must not go unnoticed
    usada.fontBold = true;
    specs.push_back(std::move(usada));
    specs.push_back(textoClaro(rotuloDados("Label61", p, "", {1284, 36, 76, 15})));
}

} // namespace calc::layout
