#pragma once

#include "batch/configuracao_colunas.h"
#include "platform/ui/form_layout.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

/// The tables in the order of the dialog's grid columns: Normal, 70.000, 50.000, 60.000,
/// 80.000, 90.000.
inline constexpr std::array<TabelaColunas, 6> kTabelasNaTela = {
    TabelaColunas::Normal, TabelaColunas::T70000, TabelaColunas::T50000,
    TabelaColunas::T60000, TabelaColunas::T80000, TabelaColunas::T90000};

/// The table's part of the dialog's control names: "Nr", "50" … "90".
std::string_view sufixoTabela(TabelaColunas tabela);
/// The name of the price edit of level `nivel` (1 to 6): "eNrPreco1", "e70Preco6".
std::string nomePreco(TabelaColunas tabela, int nivel);
/// "eRegraNr", "eRegra70" …
std::string nomeRegra(TabelaColunas tabela);
/// "eQuantidade50" …; only the tables with a quantity have one.
std::string nomeQuantidade(TabelaColunas tabela);
/// "eEntraTabela50" …; only the promotional tables have one.
std::string nomeEntraTabela(TabelaColunas tabela);
/// "eEntraSaiTabela50" …; only the promotional tables have one.
std::string nomeEntraSaiTabela(TabelaColunas tabela);
/// "btLimparNr", "btLimpar70" …
std::string nomeLimpar(TabelaColunas tabela);

/// The names of the left-hand edits in the order Enter walks them, "eCabecalho" to "eFlagAbc".
inline constexpr std::array<std::string_view, 10> kEditsEsquerda = {
    "eCabecalho", "eAba",   "eCodigo", "eEmpresa", "eFlag1",
    "eFlag2",     "eFlag3", "eFlag4",  "eFlag5",   "eFlagAbc"};

/// The rule items, by rule: "Cálculo", "Individual", "Preço Anterior".
const std::vector<std::string>& itensRegra();

/// The controls of TFormConfig, in Tab order: the left-hand edits, then the grid column by
/// column as on screen, then "Ok" and "Cancelar".
std::vector<ui::ControlSpec> layoutConfig();
/// The size of TFormConfig, which the layout fills.
ui::Rect geometriaConfig();

} // namespace calc
