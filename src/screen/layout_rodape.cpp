/*
 * Lays out the sales footer: column headings, one line of cells per entry of kLinhasRodape, an
 * optional transfer line and the last-arrival details under them. gradeRodape takes parent, origin
 * and suffix, so the main screen uses it with an empty suffix while each purchases block gets a
 * copy with distinct names. rodape adds the store radio buttons to the right of the main grid.
 * Vertical positions are running sums, so a new line in the table pushes down what follows it in
 * the grid.
 */
#include "screen/componentes_tela.h"
#include "screen/layout_partes.h"
#include "store/store_registry.h"

namespace calc::layout {

namespace {

constexpr int kTopoRodape = 452;
constexpr int kAlturaLinha = 18;
constexpr int kPrimeiraColuna = 100;
constexpr int kPassoColuna = 64;
constexpr int kLarguraCelula = 60;

std::string comSufixo(std::string_view nome, std::string_view sufixo) {
    return std::string(nome) + std::string(sufixo);
}

// With x = 8 the tenth column starts at 8 + 100 + 9 * 64 = 684 and ends at 744, short of the store
// panel at 760.
ui::Rect celula(int x, int y, std::size_t coluna) {
    return {x + kPrimeiraColuna + static_cast<int>(coluna) * kPassoColuna, y, kLarguraCelula, 15};
}

/// A row title and its cells, every cell starting at "0".
template <std::size_t N>
void linha(Specs& specs, const std::string& pai, std::string_view sufixo, int x, int y, int numero,
           std::string_view titulo, const std::array<std::string_view, N>& celulas) {
    // The number only keeps the names of the row captions apart, as in lbl_rodapeLinha1_Lambre.
    specs.push_back(rotulo(comSufixo("rodapeLinha" + std::to_string(numero), sufixo), pai,
                           std::string(titulo), {x, y, 96, 15}));
    for (std::size_t i = 0; i < N; ++i)
        specs.push_back(
            rotuloDados(comSufixo(celulas[i], sufixo), pai, "0", celula(x, y, i), true));
}

/// The last arrival and the current stock, each after its caption, on one line; the
/// supplier on the line below.
void chegada(Specs& specs, const std::string& pai, std::string_view sufixo, int x, int y) {
    struct Campo {
        std::string_view nome;
        const char* titulo;
        int larguraTitulo;
        int largura;
    };
    constexpr std::array<Campo, 4> campos = {{
        {"Label12", "Última chegada:", 104, 70},
        {"Label13", "Estoque anterior:", 106, 60},
        {"Label17", "Quantidade:", 72, 60},
        {"Label15", "Estoque:", 54, 70},
    }};
    // Each pair advances by caption + 2 + value + 10: from x = 8, the value of Label12 stands at
    // 114 and the next caption at 194.
    int coluna = x;
    for (const Campo& campo : campos) {
        specs.push_back(rotulo(comSufixo(std::string(campo.nome) + "Titulo", sufixo), pai,
                               campo.titulo, {coluna, y, campo.larguraTitulo, 15}));
        coluna += campo.larguraTitulo + 2;
        specs.push_back(
            rotuloDados(comSufixo(campo.nome, sufixo), pai, "", {coluna, y, campo.largura, 15}));
        coluna += campo.largura + 10;
    }
    const int linha2 = y + 16;
    specs.push_back(rotulo(comSufixo("LblUltimaChegadaTitulo", sufixo), pai,
                           "Fornecedor:", {x, linha2, 104, 15}));
    // 106 is the first caption's 104 plus 2, which lines the supplier up with the value of
    // Label12.
    specs.push_back(
        rotuloDados(comSufixo("LblUltimaChegada", sufixo), pai, "", {x + 106, linha2, 600, 15}));
}

/// The footer's store radio buttons, then "TOTAL GERAL", five to a line.
void botoesLojas(Specs& specs) {
    const std::string p = "panLojasRodape";
    specs.push_back({.kind = ui::Kind::Panel,
                     .name = p,
                     .parent = kGrupo,
                     .geometry = {760, kTopoRodape, 582, 76}});
    std::vector<std::pair<std::string, std::string>> botoes;
    for (const Store& loja : kStores)
        botoes.emplace_back(loja.footerButton, loja.code);
    // Appended after the stores, so the total is the last button.
    botoes.emplace_back(kBotaoTotalGeral, "TOTAL GERAL");
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        const int coluna = static_cast<int>(i % 5);
        const int fila = static_cast<int>(i / 5);
        specs.push_back({.kind = ui::Kind::RadioButton,
                         .name = botoes[i].first,
                         .parent = p,
                         .text = botoes[i].second,
                         .geometry = {6 + coluna * 114, 4 + fila * 22, 110, 19},
                         .checked = i == 0});
    }
}

} // namespace

void gradeRodape(Specs& specs, const std::string& pai, std::string_view sufixo, int x, int y,
                 bool transferencias) {
    for (std::size_t i = 0; i < kColunasRodape.size(); ++i) {
        ui::ControlSpec titulo = rotulo(comSufixo("rodapeColuna" + std::to_string(i), sufixo), pai,
                                        std::string(kColunasRodape[i]), celula(x, y, i));
        titulo.alignment = ui::Alignment::Right;
        titulo.fontBold = true;
        specs.push_back(std::move(titulo));
    }
    int linhaY = y;
    int numero = 0;
    for (const LinhaRodape& l : kLinhasRodape) {
        linhaY += kAlturaLinha;
        ++numero;
        // celula places by index alone, so these ten must keep the order of kColunasRodape.
        const std::array<std::string_view, 10> celulas = {
            l.quantidades[0], l.quantidades[1], l.quantidades[2], l.quantidades[3],
            l.quantidades[4], l.quantidades[5], l.quantidades[6], l.vendas,
            l.lucro,          l.percentual};
        linha(specs, pai, sufixo, x, linhaY, numero, l.titulo, celulas);
    }
    if (transferencias) {
        linhaY += kAlturaLinha;
        // numero still holds the last line's number, hence the + 1 for a caption name not yet
        // taken.
        linha(specs, pai, sufixo, x, linhaY, numero + 1, "Transferências", kTransferenciasRodape);
    }
    // Without the transfer line linhaY has not moved, so the arrival details close up under the
    // last row.
    chegada(specs, pai, sufixo, x, linhaY + kAlturaLinha + 2);
}

void rodape(Specs& specs) {
    gradeRodape(specs, kGrupo, "", 8, kTopoRodape, true);
    botoesLojas(specs);
}

} // namespace calc::layout
