#pragma once

#include "platform/ui/form_layout.h"

#include <string>
#include <string_view>
#include <vector>

namespace calc::layout {

// The main screen's layout, area by area. Each part appends its controls to `specs` in Tab
// order; declararTelaPrincipal declares them around the engine's calculation sheet.

using Specs = std::vector<ui::ControlSpec>;

/// The group box that holds everything below the top strip.
inline const std::string kGrupo = "Grupo";

/// A caption that is only decoration: named "lbl_" + `nome`.
ui::ControlSpec rotulo(std::string_view nome, const std::string& pai, std::string texto,
                       ui::Rect geometria);

/// A label that routines fill ("Label32"), right-aligned when `direita`.
ui::ControlSpec rotuloDados(std::string nome, const std::string& pai, std::string texto,
                            ui::Rect geometria, bool direita = false);

/// A numeric field out of the Tab order when `tab` is false.
ui::ControlSpec numero(std::string nome, const std::string& pai, ui::Rect geometria, int casas,
                       bool tab = true);

/// A check box out of the Tab order (the clerk clicks it; Tab walks the typed fields).
ui::ControlSpec caixa(std::string nome, const std::string& pai, std::string texto,
                      ui::Rect geometria, bool marcada = false);

/// AdvPanel1: caption, store, code, product labels and ePromocoes.
void topo(Specs& specs);

/// Grupo and what precedes the calculation sheet in it: the date eData.
void inicioGrupo(Specs& specs);

/// What Grupo holds beside the sheet's cells: Label57, Label1, LabelLucroLambre,
/// eQuantMaxima, the status panel Panel1 and panEmbalagem.
void complementosGrupo(Specs& specs);

/// The promotional block: the five tables, the promotion fields, eAutomatico, eECommerce,
/// btFlags and chFora.
void promocoes(Specs& specs);

/// The sales footer grid with its last-arrival line and the store radio buttons.
void rodape(Specs& specs);

/// One footer grid (without the transfer row when `transferencias` is false) at (x, y) of
/// `pai`; every name gets `sufixo`.
void gradeRodape(Specs& specs, const std::string& pai, std::string_view sufixo, int x, int y,
                 bool transferencias);

/// The buttons and check boxes below the footer, with the progress label Label8.
void botoes(Specs& specs);

/// panCompras, hidden, with ScrollBox1 and its five store blocks.
void compras(Specs& specs);

} // namespace calc::layout
