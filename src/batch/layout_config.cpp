/*
 * Describes the column dialog as a flat list of control specifications, with positions in pixels,
 * and creates no window itself. layoutConfig appends the title strip, the left-hand edits, the
 * grid's row labels, one grid column per table and the two closing buttons; the order of appending
 * matters, as it is also the Tab order. Positions come from a shared row height and column width,
 * so the left side and the grid line up. Control names are put together from a prefix and the
 * table's suffix by the exported name functions, which lets other code find a control without
 * repeating its name.
 */
#include "batch/layout_config.h"

#include <utility>

namespace calc {
namespace {

using ui::Kind;

// Rows of 27 pixels under the blue strip, shared by the left-hand edits and the grid.
constexpr int kTopo = 44;
// An edit of 21 pixels in a row of 27 leaves a gap of 6 between rows.
constexpr int kLinha = 27;
constexpr int kAlturaEdit = 21;
constexpr int kRotuloEsquerda = 12;
constexpr int kEditEsquerda = 116;
constexpr int kRotuloGrade = 196;
constexpr int kGrade = 296;
constexpr int kColuna = 112;
constexpr int kLarguraLetras = 50;
// 296 + 6 × 112 + 6 = 974. The last column's controls end at 296 + 5 × 112 + 106 = 962, which
// leaves 12 pixels on the right, as on the left.
constexpr int kLargura = kGrade + 6 * kColuna + 6;

// Rows count from 0: row 0 starts at 44, row 1 at 71 and row 10 at 314.
int topoDaLinha(int linha) {
    return kTopo + linha * kLinha;
}

// Paired by position with kEditsEsquerda, so both lists must keep the same length and order; an
// entry added to one needs its partner in the other.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kRotulosEsquerda = {{
    {"lblCabecalho", "Linha Cabeçalho"},
    {"lblAba", "Número da Aba"},
    {"lblCodigo", "Código"},
    {"lblEmpresa", "Empresa"},
    {"lblFlag1", "Flag 1"},
    {"lblFlag2", "Flag 2"},
    {"lblFlag3", "Flag 3"},
    {"lblFlag4", "Flag 4"},
    {"lblFlag5", "Flag 5"},
    {"lblFlagAbc", "ABC"},
}};

// The grid's rows: the rule, six prices, the quantity, the table mark, "Limpar".
constexpr int kLinhaRegra = 1;
// Price k sits in row kLinhaPreco1 + k - 1, so the six prices fill rows 2 to 7 and the quantity
// follows at 8.
constexpr int kLinhaPreco1 = 2;
constexpr int kLinhaQuantidade = 8;
constexpr int kLinhaTabela = 9;
constexpr int kLinhaLimpar = 10;

// Indexed by the enum's value, whose order differs from the screen: 70.000 is the fourth title
// here but the second column in kTabelasNaTela.
std::string_view tituloColuna(TabelaColunas tabela) {
    static constexpr std::array<std::string_view, 6> titulos = {"Normal", "50.000", "60.000",
                                                                "70.000", "80.000", "90.000"};
    return titulos[static_cast<int>(tabela)];
}

ui::ControlSpec rotulo(std::string name, std::string text, ui::Rect geometry) {
    return {.kind = Kind::Label,
            .name = std::move(name),
            .text = std::move(text),
            .geometry = geometry};
}

// An edit for spreadsheet column letters: at most 4 characters, turned to upper case.
ui::ControlSpec letras(std::string name, ui::Rect geometry) {
    return {.kind = Kind::Edit,
            .name = std::move(name),
            .geometry = geometry,
            .maxLength = 4,
            .upperCase = true};
}

void esquerda(std::vector<ui::ControlSpec>& specs) {
    for (size_t i = 0; i < kEditsEsquerda.size(); ++i) {
        const int topo = topoDaLinha(static_cast<int>(i));
        const auto& [nomeRotulo, texto] = kRotulosEsquerda[i];
        // A label 15 pixels high beside an edit of 21 is centred by moving it down (21 - 15) / 2 =
        // 3; the grid's labels use the same offset.
        specs.push_back(rotulo(std::string(nomeRotulo), std::string(texto),
                               {kRotuloEsquerda, topo + 3, 100, 15}));
        ui::ControlSpec edit =
            letras(std::string(kEditsEsquerda[i]), {kEditEsquerda, topo, 60, kAlturaEdit});
        // The two numbers are not column letters: no limit of 4.
        if (i < 2)
            edit.maxLength = 0;
        specs.push_back(std::move(edit));
    }
}

void rotulosDaGrade(std::vector<ui::ControlSpec>& specs) {
    specs.push_back(rotulo("lblRegra", "Regra de Preços",
                           {kRotuloGrade, topoDaLinha(kLinhaRegra) + 3, 96, 15}));
    for (int k = 1; k <= 6; ++k)
        specs.push_back(rotulo("lblPreco" + std::to_string(k), "Preço " + std::to_string(k),
                               {kRotuloGrade, topoDaLinha(kLinhaPreco1 + k - 1) + 3, 96, 15}));
    specs.push_back(rotulo("lblQuantidade", "Quantidade",
                           {kRotuloGrade, topoDaLinha(kLinhaQuantidade) + 3, 96, 15}));
    specs.push_back(
        rotulo("lblTabela", "Tabela S/N", {kRotuloGrade, topoDaLinha(kLinhaTabela) + 3, 96, 15}));
}

// Appends one table's controls from top to bottom, starting at the left edge x. Rows are fixed
// numbers, not a running position, so a table without a quantity or table mark leaves a blank
// there and its "Limpar" still lines up with the others.
void colunaDaGrade(std::vector<ui::ControlSpec>& specs, TabelaColunas tabela, int x) {
    ui::ControlSpec titulo =
        rotulo("lblTitulo" + std::string(sufixoTabela(tabela)), std::string(tituloColuna(tabela)),
               {x, topoDaLinha(0) + 3, kColuna - 6, 15});
    titulo.fontBold = true;
    specs.push_back(std::move(titulo));
    specs.push_back({.kind = Kind::ComboBox,
                     .name = nomeRegra(tabela),
                     .geometry = {x, topoDaLinha(kLinhaRegra), kColuna - 6, kAlturaEdit},
                     .items = itensRegra()});
    for (int k = 1; k <= 6; ++k)
        specs.push_back(letras(nomePreco(tabela, k), {x, topoDaLinha(kLinhaPreco1 + k - 1),
                                                      kLarguraLetras, kAlturaEdit}));
    if (temQuantidade(tabela))
        specs.push_back(letras(nomeQuantidade(tabela),
                               {x, topoDaLinha(kLinhaQuantidade), kLarguraLetras, kAlturaEdit}));
    if (temEntraSaiTabela(tabela)) {
        const int topo = topoDaLinha(kLinhaTabela);
        specs.push_back({.kind = Kind::CheckBox,
                         .name = nomeEntraTabela(tabela),
                         .geometry = {x, topo + 2, 18, 17},
                         .fontColor = ui::colors::Red});
        // The check box takes 18 pixels, so the edit starts at x + 22 with a gap of 4 and ends at
        // x + 72, inside the column's 106.
        specs.push_back(
            letras(nomeEntraSaiTabela(tabela), {x + 22, topo, kLarguraLetras, kAlturaEdit}));
    }
    specs.push_back({.kind = Kind::Button,
                     .name = nomeLimpar(tabela),
                     .text = "Limpar",
                     .geometry = {x, topoDaLinha(kLinhaLimpar), 75, 25}});
}

} // namespace

// Indexed by the enum's value like the titles. The suffix goes into every name built below, so
// changing one renames all the controls of that table.
std::string_view sufixoTabela(TabelaColunas tabela) {
    static constexpr std::array<std::string_view, 6> sufixos = {"Nr", "50", "60", "70", "80", "90"};
    return sufixos[static_cast<int>(tabela)];
}

std::string nomePreco(TabelaColunas tabela, int nivel) {
    return "e" + std::string(sufixoTabela(tabela)) + "Preco" + std::to_string(nivel);
}

std::string nomeRegra(TabelaColunas tabela) {
    return "eRegra" + std::string(sufixoTabela(tabela));
}

std::string nomeQuantidade(TabelaColunas tabela) {
    return "eQuantidade" + std::string(sufixoTabela(tabela));
}

std::string nomeEntraTabela(TabelaColunas tabela) {
    return "eEntraTabela" + std::string(sufixoTabela(tabela));
}

std::string nomeEntraSaiTabela(TabelaColunas tabela) {
    return "eEntraSaiTabela" + std::string(sufixoTabela(tabela));
}

std::string nomeLimpar(TabelaColunas tabela) {
    return "btLimpar" + std::string(sufixoTabela(tabela));
}

// The position is the rule's number: the import tests RegraPrecoCalculo == 2 for "Preço Anterior",
// so the items must not be reordered. The list is built once and returned by reference.
const std::vector<std::string>& itensRegra() {
    static const std::vector<std::string> itens = {"Cálculo", "Individual", "Preço Anterior"};
    return itens;
}

std::vector<ui::ControlSpec> layoutConfig() {
    std::vector<ui::ControlSpec> specs;
    specs.push_back({.kind = Kind::Panel,
                     .name = "pnlTitulo",
                     .text = "[  Informar as letras das colunas  ]",
                     .geometry = {0, 0, kLargura, 30},
                     .color = ui::colors::Blue,
                     .fontColor = ui::colors::White,
                     .fontBold = true,
                     .alignment = ui::Alignment::Center});
    esquerda(specs);
    rotulosDaGrade(specs);
    // The position on screen, not the enum's value, sets x: Normal starts at 296, 70.000 at 408
    // and 90.000 at 856.
    for (size_t i = 0; i < kTabelasNaTela.size(); ++i)
        colunaDaGrade(specs, kTabelasNaTela[i], kGrade + static_cast<int>(i) * kColuna);
    // 341 + 18 = 359, clear of the "Limpar" buttons, which end at 314 + 25 = 339. The two buttons
    // lie on either side of the middle, 487, with 8 pixels between them.
    const int topoBotoes = topoDaLinha(11) + 18;
    specs.push_back({.kind = Kind::Button,
                     .name = "btOk",
                     .text = "Ok",
                     .geometry = {kLargura / 2 - 84, topoBotoes, 80, 27},
                     .modalResult = ui::ModalResult::Ok});
    specs.push_back({.kind = Kind::Button,
                     .name = "btCancelar",
                     .text = "Cancelar",
                     .geometry = {kLargura / 2 + 4, topoBotoes, 80, 27},
                     .modalResult = ui::ModalResult::Cancel});
    return specs;
}

// The height is 341 + 18 + 27 + 14 = 400: the top of the closing buttons, their height and a
// margin below. The 11, 18 and 27 repeat the figures in layoutConfig and must change along with
// them.
ui::Rect geometriaConfig() {
    return {0, 0, kLargura, topoDaLinha(11) + 18 + 27 + 14};
}

} // namespace calc
