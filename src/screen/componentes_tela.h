#pragma once

#include <array>
#include <string_view>

namespace calc {

// Groups of main-screen components that several routines walk in a fixed order. The layout
// declares them from these same tables, so a name exists exactly once.

/// One promotional table of the promotional block: its check box, code label and fields.
struct GrupoPromocional {
    std::string_view tabela;                     ///< the box's caption ("50.000")
    std::string_view caixa;                      ///< "cb50000"
    std::string_view rotuloCodigo;               ///< "Label84"
    std::array<std::string_view, 2> valores;     ///< price fields; empty entries are unused
    std::array<std::string_view, 4> quantidades; ///< quantity fields; empty entries are unused
};

/// Tables 50 000 to 90 000 in the order BloquearPromocoes and LimparTela walk them.
inline constexpr std::array<GrupoPromocional, 5> kGruposPromocionais = {{
    {"50.000", "cb50000", "Label84", {"eVlr50"}, {"eQde501", "eQde502", "eQde503"}},
    {"60.000", "cb60000", "Label90", {"eVlr60", "eVlr602"}, {"eQde60"}},
    {"70.000", "cb70000", "Label106", {"eVlr70"}, {"eQde701", "eQde702", "eQde703", "eQde704"}},
    {"80.000", "cb80000", "Label118", {"eVlr80"}, {"eQde80"}},
    {"90.000", "cb90000", "Label121", {"eVlr90"}, {}},
}};

/// One period row of the sales footer: quantities by table, cash, total, then money figures.
struct LinhaRodape {
    std::string_view titulo;
    std::array<std::string_view, 7> quantidades; ///< normal, 50, 60, 70, 80, cash, total
    std::string_view vendas;
    std::string_view lucro;
    std::string_view percentual;
};

/// The 30-, 90- and 366-day rows of the footer grid.
inline constexpr std::array<LinhaRodape, 3> kLinhasRodape = {{
    {"30 dias",
     {"Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label53"},
     "Label45",
     "Label49",
     "Label55"},
    {"90 dias",
     {"Label73", "Label74", "Label75", "Label77", "Label78", "Label80", "Label83"},
     "Label46",
     "Label50",
     "Label54"},
    {"366 dias",
     {"Label28", "Label38", "Label39", "Label40", "Label41", "Label42", "Label43"},
     "Label47",
     "Label51",
     "Label52"},
}};

/// The transfer row of the footer grid: normal, 50, 60, 70, 80, cash, total.
inline constexpr std::array<std::string_view, 7> kTransferenciasRodape = {
    "Label4", "Label5", "Label10", "Label16", "Label18", "Label20", "Label24"};

/// The column titles of the footer grid, over the quantity and money columns.
inline constexpr std::array<std::string_view, 10> kColunasRodape = {
    "Normal", "50", "60", "70", "80", "À VISTA", "Total", "Vendas", "Lucro", "%"};

/// The footer labels LimparTela sets to "0", in its order.
inline constexpr std::array<std::string_view, 37> kRotulosZeradosRodape = {
    "Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label53", "Label73",
    "Label74", "Label75", "Label77", "Label78", "Label80", "Label83", "Label28", "Label38",
    "Label39", "Label40", "Label41", "Label42", "Label43", "Label45", "Label46", "Label47",
    "Label49", "Label50", "Label51", "Label55", "Label54", "Label52", "Label4",  "Label5",
    "Label10", "Label16", "Label18", "Label20", "Label24"};

/// The last-arrival and stock labels LimparTela empties, in its order.
inline constexpr std::array<std::string_view, 5> kRotulosChegada = {
    "Label12", "Label13", "LblUltimaChegada", "Label17", "Label15"};

/// The footer's "TOTAL GERAL" radio button, after the thirteen store buttons.
inline constexpr std::string_view kBotaoTotalGeral = "cTotal";

/// The prices and promotion fields the promotion lock enables or disables.
inline constexpr std::array<std::string_view, 8> kCamposTravaPromocao = {
    "VlCalculado1", "VlCalculado2", "VlCalculado3",   "VlCalculado4",
    "VlBalcao5",    "VlBalcao6",    "ePromoNumerica", "ePromoComissao"};

} // namespace calc
