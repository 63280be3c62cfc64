#include "screen/layout_partes.h"

namespace calc::layout {

namespace {

/// The engine's price-level group, where the comparison with the main store belongs.
const std::string kPrecos = "grpPrecos";

/// The pale yellow of a status banner.
constexpr int kAmareloClaro = 12648447; // RGB 255,255,192

} // namespace

void inicioGrupo(Specs& specs) {
    // CallProc centres the group in the form.
    // Ends below the buttons, so that the screen fits a host window on a 1366x768 display.
    specs.push_back({.kind = ui::Kind::GroupBox, .name = kGrupo, .geometry = {8, 60, 1350, 645}});
    specs.push_back(rotulo("eData", kGrupo, "Data", {8, 11, 30, 15}));
    specs.push_back({.kind = ui::Kind::DatePicker,
                     .name = "eData",
                     .parent = kGrupo,
                     .geometry = {40, 8, 100, 21}});
}

void complementosGrupo(Specs& specs) {
    specs.push_back(rotuloDados("Label57", kGrupo, "", {680, 11, 400, 15}));
    specs.push_back(rotuloDados("Label1", kGrupo, "", {1090, 11, 250, 15}));

    ui::ControlSpec lucroLambre = rotuloDados("LabelLucroLambre", kPrecos, "", {8, 244, 300, 15});
    lucroLambre.fontBold = true;
    specs.push_back(std::move(lucroLambre));
    specs.push_back(rotulo("eQuantMaxima", kPrecos, "Quant. Máxima", {8, 269, 94, 15}));
    specs.push_back(numero("eQuantMaxima", kPrecos, {104, 266, 84, 21}, 0, true));

    specs.push_back({.kind = ui::Kind::Panel,
                     .name = "Panel1",
                     .parent = kGrupo,
                     .text = "Valores para fora do Estado (UF)",
                     .geometry = {5, 14, 1340, 24},
                     .visible = false,
                     .color = kAmareloClaro,
                     .fontBold = true});
    specs.push_back({.kind = ui::Kind::Panel,
                     .name = "panEmbalagem",
                     .parent = kGrupo,
                     .geometry = {440, 300, 300, 60},
                     .visible = false});
}

} // namespace calc::layout
