/*
 * Describes the batch list window as plain data: one list of control specs and one of grid
 * columns. Nothing is created and no handler is bound here. A child refers to its parent by name,
 * and the import and the batch command look controls up by the same names, so a renamed control
 * has to be renamed there too. The small helpers fix the height and vertical place that the
 * buttons and options of a strip share.
 */
#include "batch/layout_lote.h"

#include <string>

namespace calc {
namespace {

using ui::Kind;

constexpr int kLargura = 1012;
constexpr int kAlturaFaixa = 41;
// The parts are stacked: top strip 0 to 41, grid 41 to 481, bottom strip 481 to 522. The two
// strips give their own height as a plain 41, so a change to kAlturaFaixa has to be made there as
// well.
constexpr int kTopoGrade = kAlturaFaixa;
constexpr int kAlturaGrade = 440;
constexpr int kTopoRodape = kTopoGrade + kAlturaGrade;

// Coordinates are relative to the parent. Top 8 and height 25 leave 8 above and below in a strip
// of 41.
ui::ControlSpec botao(std::string nome, std::string parent, std::string texto, int x, int largura,
                      bool habilitado = true) {
    return {.kind = Kind::Button,
            .name = std::move(nome),
            .parent = std::move(parent),
            .text = std::move(texto),
            .geometry = {x, 8, largura, 25},
            .enabled = habilitado};
}

// Top 12 and height 17 put the middle at 20.5, level with the buttons of the same strip.
ui::ControlSpec opcaoVermelha(std::string nome, std::string texto, int x, int largura,
                              bool habilitada = true) {
    return {.kind = Kind::CheckBox,
            .name = std::move(nome),
            .parent = "Panel1",
            .text = std::move(texto),
            .geometry = {x, 12, largura, 17},
            .enabled = habilitada,
            .fontColor = ui::colors::Red,
            .fontBold = true};
}

ui::ControlSpec rotulo(std::string nome, std::string parent, std::string texto, ui::Rect onde) {
    return {.kind = Kind::Label,
            .name = std::move(nome),
            .parent = std::move(parent),
            .text = std::move(texto),
            .geometry = onde};
}

// Columns are editable and right-aligned unless told otherwise. Alignment is the last parameter,
// so a column that sets it has to spell out title and read-only mark too.
ui::GridColumn coluna(std::string campo, int largura, std::string titulo = {},
                      bool somenteLeitura = false,
                      ui::Alignment alinhamento = ui::Alignment::Right) {
    return {.field = std::move(campo),
            .title = std::move(titulo),
            .readOnly = somenteLeitura,
            .width = largura,
            .alignment = alinhamento};
}

} // namespace

// Every parent comes in the list ahead of the controls that name it.
std::vector<ui::ControlSpec> layoutLote() {
    std::vector<ui::ControlSpec> specs;
    specs.push_back({.kind = Kind::Panel, .name = "Panel1", .geometry = {0, 0, kLargura, 41}});
    // The strip is packed: each control starts 6 or 8 after the previous one ends, and the status
    // label ends at 1008 of 1012. Widening one means moving everything to its right.
    specs.push_back(botao("Button1", "Panel1", "Importar Excel", 8, 100));
    specs.push_back(botao("btnPromo", "Panel1", "Tirar Tabela", 114, 100));
    specs.push_back({.kind = Kind::PopupMenu, .name = "PopupMenu1"});
    // Only the first entry spells out std::pair, which fixes the element type for the others;
    // whichever entry stands first needs it. The names follow no single pattern ("N801" but
    // "N900001"), so they are listed by hand.
    for (const auto& [nome, texto] : {std::pair{"ODAS1", "TODAS"},
                                      {"N500001", "50.000"},
                                      {"N600001", "60.000"},
                                      {"N700001", "70.000"},
                                      {"N801", "80.000"},
                                      {"N900001", "90.000"}})
        specs.push_back(
            {.kind = Kind::MenuItem, .name = nome, .parent = "PopupMenu1", .text = texto});
    // Starts disabled: the import enables it when the column map brings prices, and the window
    // reopened after a preview takes over its state from the one before.
    specs.push_back(opcaoVermelha("eNaoCalcular", "Não calcular", 222, 110, false));
    specs.push_back(opcaoVermelha("eLucroNegativo", "Permitir Lucro Negavito", 338, 180));
    specs.push_back(opcaoVermelha("eSalvarPrecos", "Guardar Preço Anterior", 524, 180));
    // Brings back the prices kept by "Guardar Preço Anterior" for the list's products.
    specs.push_back(botao("btRestaurar", "Panel1", "Restaurar Anteriores", 710, 136));
    // Where a long import shows the line it has reached: wide enough for the last line a
    // sheet may have ("Importando linha 1048576").
    specs.push_back(rotulo("lblStatus", "Panel1", "", {852, 13, 156, 15}));

    specs.push_back({.kind = Kind::Grid,
                     .name = "DBGrid1",
                     .geometry = {0, kTopoGrade, kLargura, kAlturaGrade}});

    specs.push_back(
        {.kind = Kind::Panel, .name = "Panel3", .geometry = {0, kTopoRodape, kLargura, 41}});
    specs.push_back(rotulo("Label1", "Panel3", "Aumentar", {6, 13, 56, 15}));
    // Starts at 0, the value at which the import and the result window hide the column Perc.
    specs.push_back({.kind = Kind::SpinEdit,
                     .name = "eValor",
                     .parent = "Panel3",
                     .text = "0",
                     .geometry = {64, 9, 50, 22}});
    specs.push_back(rotulo("Label2", "Panel3", "%", {117, 13, 12, 15}));
    specs.push_back(botao("Button1111", "Panel3", "Todos", 132, 60));
    // Shows no number until the first post fills it in.
    specs.push_back(rotulo("eQtd", "Panel3", "Qtd.: ", {200, 13, 86, 15}));
    // Eight buttons of 84 at steps of 89: the last starts at 290 + 7 × 89 = 913 and ends at 997. A
    // ninth would start at 1002 and run past the edge at 1012.
    int x = 290;
    for (const auto& [nome, texto] : {std::pair{"Button8", "Inserir Item"},
                                      {"Button2", "Limpar Lista"},
                                      {"Button6", "Deletar Item"},
                                      {"Button3", "Salvar"},
                                      {"Button4", "Abrir"},
                                      {"btSimular", "Simular"},
                                      {"btCalcular", "Executar"},
                                      {"btFechar", "Fechar"}}) {
        // "Executar" is created enabled like the rest; the batch command sets its state before it
        // shows the window.
        specs.push_back(botao(nome, "Panel3", texto, x, 84));
        x += 89;
    }

    // The entry panel lies over the middle of the grid, shown by "Inserir Item".
    specs.push_back({.kind = Kind::Panel,
                     .name = "Panel2",
                     .geometry = {306, kTopoGrade + 170, 400, 90},
                     .visible = false,
                     .borderWidth = 3,
                     .borderColor = ui::colors::Highlight});
    // The panel is centred across the window, (1012 - 400) / 2 = 306, and this label fills it
    // between the borders of 3: 400 - 6 = 394.
    specs.push_back(
        rotulo("Label3", "Panel2", "Digite o código e tecle ENTER   ", {3, 3, 394, 20}));
    specs.push_back(rotulo("Label4", "Panel2", "Código ", {60, 36, 50, 15}));
    specs.push_back({.kind = Kind::Edit,
                     .name = "eCodigo",
                     .parent = "Panel2",
                     .text = "0",
                     .geometry = {112, 32, 120, 22}});
    specs.push_back(botao("Button9", "Panel2", "Fechar (esc)", 240, 90));
    // botao puts the top at 8, which would be above the edit; 30 brings the button level with it.
    // This acts on the last spec, so it must directly follow the push of Button9, or another
    // control is moved.
    specs.back().geometry.top = 30;
    return specs;
}

std::vector<ui::GridColumn> colunasLote() {
    // Names the bare `true` in the calls below. The marked columns, from Codigo to Calculado,
    // cannot be typed into; the others can.
    constexpr bool kLeitura = true;
    std::vector<ui::GridColumn> colunas{
        coluna("Codigo", 64, "Código", kLeitura),
        coluna("CodRef", 64, "Cod Ref"),
        coluna("Produto", 260, "", kLeitura, ui::Alignment::Left),
        coluna("Perc", 40, "", kLeitura),
        coluna("CustoSaida", 64, "Custo", kLeitura),
        coluna("Lucro", 56, "", kLeitura),
    };
    for (int flag = 1; flag <= 5; ++flag)
        colunas.push_back(coluna("Flag" + std::to_string(flag), 44, "Flag " + std::to_string(flag),
                                 false, ui::Alignment::Center));
    colunas.push_back(coluna("ABC", 36, "", false, ui::Alignment::Center));
    // The title differs from the field: "Gravado" on screen is Calculado in the rows, where "SIM"
    // marks a written row.
    colunas.push_back(coluna("Calculado", 52, "Gravado", kLeitura, ui::Alignment::Left));
    colunas.push_back(coluna("Tabela", 44, "", false, ui::Alignment::Left));
    // Second column on the same field, also editable, so a value typed in either one lands in the
    // same place.
    colunas.push_back(coluna("ABC", 36, "", false, ui::Alignment::Center));
    for (int nivel = 1; nivel <= 6; ++nivel)
        colunas.push_back(coluna("Preco" + std::to_string(nivel), 64));
    // Only level 1 gets a title of its own; levels 2 to 6 pass an empty one, as do the Preco
    // columns above.
    for (int nivel = 1; nivel <= 6; ++nivel)
        colunas.push_back(
            coluna("NovoPreco" + std::to_string(nivel), 76, nivel == 1 ? "Novo Preço 1" : ""));
    colunas.push_back(coluna("Quantidade", 44, "Qtd."));
    return colunas;
}

} // namespace calc
