/*
 * Lays out the calculation sheet as a flat list of control specs, then creates the controls from
 * that list in one call. Four functions append to a shared Desenho in turn: the purchase row, then
 * the entry, exit and price groups, with each group listed before the cells that name it as
 * parent. The order of the list is the Tab order, so moving a line moves a Tab stop. The starting
 * values are written last, because they are set on cells looked up by name on the form.
 */
#include "pricing/planilha_layout.h"

#include "platform/ui/form.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/numeric_edit.h"

#include <array>
#include <vector>

namespace calc {

namespace {

using ui::ControlSpec;
using ui::Kind;

// Rows advance 22 pixels and cells are 21 high, which leaves one pixel between neighbouring rows.
constexpr int alturaLinha = 22;
constexpr int alturaCelula = 21;

// Collects specs in the order of the calls; nothing reaches the form until the list goes to
// ui::declare.
class Desenho {
public:
    // Open to the callers, since the column captions and btCalcular fit none of the helpers and
    // are pushed directly.
    std::vector<ControlSpec> specs;

    // The caption of the cell `celula`, named after it with lbl_ in front. It takes the same y as
    // the cell: 3 pixels down and 15 high centres it on a 21-pixel cell (3 + 15 + 3).
    void rotulo(const std::string& celula, const std::string& pai, std::string texto, int x, int y,
                int largura) {
        specs.push_back({.kind = Kind::Label,
                         .name = "lbl_" + celula,
                         .parent = pai,
                         .text = std::move(texto),
                         .geometry = {x, y + 3, largura, 15}});
    }

    /// A cell the clerk may type in (white, a Tab stop unless `tab` is false).
    ControlSpec& livre(const std::string& nome, const std::string& pai, int x, int y, int largura,
                       int casas = 2, ui::NumberDisplay formato = ui::NumberDisplay::Money,
                       bool tab = true) {
        specs.push_back(celula(nome, pai, x, y, largura, casas, formato));
        specs.back().tabStop = tab;
        // The reference points into the vector and may dangle after the next push, so callers
        // change the spec in the same statement and don't keep it.
        return specs.back();
    }

    /// A cell the engine fills: read-only, grey, out of the Tab order.
    void travada(const std::string& nome, const std::string& pai, int x, int y, int largura,
                 int casas = 2, ui::NumberDisplay formato = ui::NumberDisplay::Money) {
        specs.push_back(celula(nome, pai, x, y, largura, casas, formato));
        // BloquearCelula gives a live cell this same state; here no control exists yet, so it goes
        // into the spec.
        specs.back().readOnly = true;
        specs.back().tabStop = false;
        specs.back().color = ui::colors::LockedGrey;
    }

    void grupo(Kind tipo, const std::string& nome, const std::string& pai, std::string titulo,
               ui::Rect geometria, bool visivel = true) {
        // Children refer to the group by this name, and their coordinates count from its corner.
        specs.push_back({.kind = tipo,
                         .name = nome,
                         .parent = pai,
                         .text = std::move(titulo),
                         .geometry = geometria,
                         .visible = visivel});
    }

    void data(const std::string& nome, const std::string& pai, int x, int y) {
        specs.push_back({.kind = Kind::DatePicker,
                         .name = nome,
                         .parent = pai,
                         .geometry = {x, y, 100, alturaCelula}});
    }

private:
    static ControlSpec celula(const std::string& nome, const std::string& pai, int x, int y,
                              int largura, int casas, ui::NumberDisplay formato) {
        return {.kind = Kind::NumericEdit,
                .name = nome,
                .parent = pai,
                .geometry = {x, y, largura, alturaCelula},
                .alignment = ui::Alignment::Right,
                .decimals = casas,
                .display = formato};
    }
};

// One tax row: the names of its rate and value cells, and its caption. Both names are spelled out
// because swapping the first letter doesn't always give the other: ePREVIDENCIA goes with
// vPrevidencia.
struct LinhaImposto {
    const char* taxa;
    const char* valor;
    const char* rotulo;
};

// This row sits on the container itself, not in a group. Each caption ends 2 pixels before its
// cell: 176 + 76 = 252, and the date starts at 254.
void compras(Desenho& d, const std::string& pai) {
    d.rotulo("eDataEntrada", pai, "Data Entrada", 176, 8, 76);
    d.data("eDataEntrada", pai, 254, 8);
    d.rotulo("eNF", pai, "&Nota Fiscal", 362, 8, 62);
    d.livre("eNF", pai, 426, 8, 96);
    d.rotulo("ePedido", pai, "Pedido", 530, 8, 42);
    d.livre("ePedido", pai, 574, 8, 96);
}

void cotacoes(Desenho& d, const std::string& pai, int topo) {
    d.grupo(Kind::GroupBox, "eDolar", pai, " Cotações ($) ", {8, topo, 408, 122}, false);
    d.specs.push_back({.kind = Kind::Label,
                       .name = "lbl_eDtDolar",
                       .parent = "eDolar",
                       .text = "Data da Informação",
                       .geometry = {230, 14, 110, 15}});
    constexpr std::array<std::array<const char*, 3>, 4> linhas{{
        {"eDolarNegociado", "eDtDolarNegociado", "Negociado"},
        {"eDolarCalculado", "eDtDolarCalculado", "Calculado"},
        {"eDolarPago", "eDtDolarPago", "Pago"},
        {"eDolarRecalculado", "eDtDolarRecalculado", "Recalculado"},
    }};
    // Rows start under the date caption, which ends at 14 + 15 = 29; the fourth, at 98, ends at
    // 119, inside the group's height of 122.
    int y = 32;
    for (const auto& [cotacao, data, rotulo] : linhas) {
        d.rotulo(cotacao, "eDolar", rotulo, 8, y, 90);
        d.livre(cotacao, "eDolar", 100, y, 70);
        d.data(data, "eDolar", 230, y);
        y += alturaLinha;
    }
}

void entrada(Desenho& d, const std::string& pai) {
    const std::string g = "grpEntrada";
    d.grupo(Kind::GroupBox, g, pai, "ENTRADA", {8, 36, 424, 352});
    constexpr std::array<LinhaImposto, 6> linhas{{
        {"eIPI_Entrada", "vIPI_Entrada", "IPI"},
        {"eSubstituicao", "vSubstituicao", "Subst. Tributária"},
        {"ePIS_Entrada", "vPIS_Entrada", "PIS"},
        {"eCofins_Entrada", "vCofins_Entrada", "Cofins"},
        {"eFrete", "vFrete", "Frete"},
        {"eICMS_Entrada", "vICMS_Entrada", "ICMS"},
    }};
    // y runs on through the whole group: the taxes take 18 to 128, and the three rows after the
    // loop 150, 172 and 194.
    int y = 18;
    for (const LinhaImposto& linha : linhas) {
        d.rotulo(linha.taxa, g, linha.rotulo, 8, y, 140);
        d.livre(linha.taxa, g, 150, y, 64);
        // Values keep four decimals where rates keep two, so a small tax amount is not rounded to
        // cents.
        d.travada(linha.valor, g, 220, y, 96, 4, ui::NumberDisplay::Float);
        y += alturaLinha;
    }
    d.rotulo("eValorFabrica", g, "Valor de Fábrica", 8, y, 140);
    // Tab skips this cell, but the clerk can still type in it.
    d.livre("eValorFabrica", g, 150, y, 110, 3, ui::NumberDisplay::Float, false);
    y += alturaLinha;
    d.rotulo("eDolarEntrada", g, "Dolar Entrada", 8, y, 140);
    // Only imported products have purchase dollar rates; the product load enables them.
    d.livre("eDolarEntrada", g, 150, y, 64).enabled = false;
    y += alturaLinha;
    d.rotulo("eDolarEntradaCalculado", g, "Dolar Entrada Calculado", 8, y, 140);
    d.livre("eDolarEntradaCalculado", g, 150, y, 64).enabled = false;
    // 194 + 22 + 6 puts the quotes at 222, and their height of 122 ends at 344, inside the 352 of
    // grpEntrada. One more row above would push them past the border, to 366.
    cotacoes(d, g, y + alturaLinha + 6);
}

void saida(Desenho& d, const std::string& pai) {
    const std::string g = "grpSaida";
    d.grupo(Kind::GroupBox, g, pai, "SAÍDA", {440, 36, 424, 352});
    int y = 18;
    d.rotulo("eCAT", g, "CAT", 8, y, 140);
    d.livre("eCAT", g, 150, y, 64, 2, ui::NumberDisplay::Float);
    y += alturaLinha;
    // The clerk may type the rates until a rule fixes them; IRPJ, CSLL and the card rate are
    // fixed from the start.
    constexpr std::array<LinhaImposto, 9> linhas{{
        {"eIPI_Saida", "vIPI_Saida", "IPI"},
        {"eICMS_Saida", "vICMS_Saida", "ICMS"},
        {"ePIS_Saida", "vPIS_Saida", "PIS"},
        {"eCofins_Saida", "vCofins_Saida", "Cofins"},
        {"eIRPJ", "vIRPJ", "IRPJ"},
        {"eCSLL", "vCSLL", "Cont. Social (CSLL)"},
        {"eDespesas", "vDespesas", "Despesas"},
        {"ePREVIDENCIA", "vPrevidencia", "Previdência"},
        {"eCartaoCredito", "vCartaoCredito", "Cartão Crédito"},
    }};
    for (const LinhaImposto& linha : linhas) {
        d.rotulo(linha.taxa, g, linha.rotulo, 8, y, 140);
        // Made a std::string so that == below compares text; on the table's const char* it would
        // compare addresses.
        const std::string taxa = linha.taxa;
        if (taxa == "eIRPJ" || taxa == "eCSLL" || taxa == "eCartaoCredito")
            d.travada(taxa, g, 150, y, 64);
        else
            d.livre(taxa, g, 150, y, 64);
        d.travada(linha.valor, g, 220, y, 96, 4, ui::NumberDisplay::Float);
        y += alturaLinha;
    }
}

void precos(Desenho& d, const std::string& pai) {
    const std::string g = "grpPrecos";
    d.grupo(Kind::GroupBox, g, pai, "PREÇOS", {872, 36, 470, 352});
    // Left edges 90 apart for cells 84 wide; the last column ends at 374 + 84 = 458, inside the
    // group's 470.
    constexpr std::array<int, 4> colunas{104, 194, 284, 374};
    constexpr std::array<const char*, 4> titulos{"Calculado", "Atual", "Lambre", "Valor p/ fora"};
    // One index walks both arrays, so colunas and titulos must keep the same length and order.
    for (std::size_t i = 0; i < colunas.size(); ++i)
        d.specs.push_back({.kind = Kind::Label,
                           .name = std::string("lbl_coluna") + titulos[i],
                           .parent = g,
                           .text = titulos[i],
                           .geometry = {colunas[i], 16, 84, 15},
                           .alignment = ui::Alignment::Right});
    // The cells of one price level across the four columns; `fora` is null for a level without an
    // out-of-state price.
    struct Nivel {
        const char* calculado;
        const char* atual;
        const char* lambre;
        const char* fora;
        const char* rotulo;
    };
    // Cells are found again by these strings, here in valoresIniciais and through Planilha, so a
    // renamed cell must change there too.
    constexpr std::array<Nivel, 6> niveis{{
        {"VlCalculado1", "vlAtual1", "vlLambre1", "vlrFora1", "A Vista"},
        {"VlCalculado2", "vlAtual2", "vlLambre2", "vlrFora2", "30 dias"},
        {"VlCalculado3", "vlAtual3", "vlLambre3", "vlrFora3", "30 60 dias"},
        {"VlCalculado4", "vlAtual4", "vlLambre4", "vlrFora4", "30 60 90 dias"},
        {"VlBalcao5", "VlAtual5", "VlLambre5", nullptr, "Balcão I"},
        {"VlBalcao6", "VlAtual6", "VlLambre6", nullptr, "Balcão I I"},
    }};
    int y = 34;
    for (const Nivel& nivel : niveis) {
        d.rotulo(nivel.calculado, g, nivel.rotulo, 8, y, 94);
        // Tab walks only the 30-day price; the other levels follow from it.
        d.livre(nivel.calculado, g, colunas[0], y, 84, 2, ui::NumberDisplay::Money);
        d.livre(nivel.atual, g, colunas[1], y, 84, 2, ui::NumberDisplay::Money, false);
        d.livre(nivel.lambre, g, colunas[2], y, 84, 2, ui::NumberDisplay::Money, false);
        // Both Balcão levels hold null here, and building the std::string name from a null pointer
        // would be undefined behaviour. Unlike a travada cell, this one is read-only without
        // turning grey.
        if (nivel.fora)
            d.livre(nivel.fora, g, colunas[3], y, 84, 2, ui::NumberDisplay::Money, false).readOnly =
                true;
        y += alturaLinha;
    }
    // The six levels leave y at 166; the gap puts the result rows at 174, 196 and 218.
    y += 8;
    d.rotulo("eCusto", g, "Custo de Saída", 8, y, 94);
    d.travada("eCusto", g, colunas[0], y, 84);
    // The second result of a row reuses the price grid: its caption sits in the Atual column, its
    // cell in the Lambre column.
    d.rotulo("eFilial", g, "Valor Filial", colunas[1], y, 84);
    d.travada("eFilial", g, colunas[2], y, 84);
    y += alturaLinha;
    d.rotulo("eLucro", g, "Lucro", 8, y, 94);
    d.travada("eLucro", g, colunas[0], y, 84);
    d.rotulo("eDifBalcao1", g, "%. Lucro B1", colunas[1], y, 84);
    d.travada("eDifBalcao1", g, colunas[2], y, 84);
    y += alturaLinha;
    d.rotulo("eDifBalcao2", g, "% Lucro B2:", colunas[1], y, 84);
    d.travada("eDifBalcao2", g, colunas[2], y, 84);
    // Its y is fixed, not taken from the running one: 318 + 25 = 343 keeps it near the bottom of
    // the group.
    d.specs.push_back({.kind = Kind::Button,
                       .name = "btCalcular",
                       .parent = g,
                       .text = "Calcular",
                       .geometry = {colunas[3], 318, 84, 25},
                       .visible = false});
}

/// The cleared sheet: the credit-card rate 12 and every calculated price 0,01, so no profit
/// division meets a zero price.
void valoresIniciais(ui::Form& form) {
    form.get<ui::NumericEdit>("eCartaoCredito").setValue(12);
    // 0.01 is the smallest positive price a two-decimal cell can hold; anything below half a cent
    // would round back to 0.
    for (const char* preco :
         {"VlCalculado1", "VlCalculado2", "VlCalculado3", "VlCalculado4", "VlBalcao5", "VlBalcao6"})
        form.get<ui::NumericEdit>(preco).setValue(0.01);
}

} // namespace

void declararPlanilha(ui::Form& form, const std::string& pai) {
    Desenho d;
    compras(d, pai);
    entrada(d, pai);
    saida(d, pai);
    precos(d, pai);
    // If this throws, on a taken name for instance, the starting values are not written.
    ui::declare(form, d.specs);
    valoresIniciais(form);
}

} // namespace calc
