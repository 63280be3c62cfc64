#pragma once

#include "batch/configuracao_colunas.h"
#include "platform/ui/form.h"

#include <array>
#include <string>

namespace ui {
class Button;
class CheckBox;
class ComboBox;
class Edit;
} // namespace ui

namespace calc {

/// The controls of one table's column of the grid.
struct ControlesTabela {
    /// The rule box: "Cálculo", "Individual", "Preço Anterior".
    ui::ComboBox* regra = nullptr;
    std::array<ui::Edit*, 6> precos{};
    /// Null for NORMAL and 90000.
    ui::Edit* quantidade = nullptr;
    /// Null for NORMAL.
    ui::CheckBox* entraTabela = nullptr;
    /// Null for NORMAL.
    ui::Edit* entraSaiTabela = nullptr;
    ui::Button* limpar = nullptr;
};

/// The dialog of the spreadsheet columns: the header line and sheet number, the letters of the
/// code, store, flag and ABC columns, and per price table its rule, price, quantity and table
/// mark columns. "Ok" writes config_columns.ini and closes as confirmed; "Cancelar" and Esc
/// close as cancelled.
class TFormConfig : public ui::Form {
public:
    TFormConfig();

    /// The left-hand edits and the grid's controls by table.
    ui::Edit& eCabecalho() const { return *eCabecalho_; }
    ui::Edit& eAba() const { return *eAba_; }
    const ControlesTabela& controles(TabelaColunas tabela) const {
        return tabelas_[static_cast<int>(tabela)];
    }

    /// Writes every key of config_columns.ini from the dialog, one after the other. A number
    /// edit that is not a whole number throws platform::Error ("EConvertError") at its key,
    /// leaving the keys before it written and the rest as they were.
    void btOkClick();
    /// The Normal rule box changed: its selection goes to the five other boxes (70, 50, 60, 80,
    /// 90), each applying its rule, then the Normal rule applies to the Normal prices.
    void eRegraNrChange();
    /// A promotional rule box changed: its rule applies to its table's prices.
    void eRegraChange(TabelaColunas tabela);
    /// Empties the table's prices and, for a promotional table, its quantity and table mark,
    /// and unchecks its check box; the rule stays.
    void btLimparClick(TabelaColunas tabela);

private:
    void aplicarRegra(TabelaColunas tabela);
    void ligarEventos();

    ui::Edit* eCabecalho_ = nullptr;
    ui::Edit* eAba_ = nullptr;
    std::array<ControlesTabela, 6> tabelas_{};
};

/// Fills the dialog from `config`: both numbers in decimal, the letters, then table by table
/// (NORMAL, 50000 … 90000) its edits, its check box (checked exactly when the table has prices
/// and no table mark column) and its rule, applied as if the clerk had chosen it; a rule that
/// is no item selects none.
void mostrarConfiguracao(TFormConfig& dialogo, const ConfiguracaoColunas& config);

/// The import's first steps: reads config_columns.ini into `config`, shows it in the dialog
/// and lets the clerk change it. Returns false when the dialog was cancelled (`config` then
/// holds what the file held); true when confirmed, with `config` read again from the file as
/// the dialog left it (an unconvertible number leaves the file half-written, and its error
/// has gone to the application-wide handler).
bool ConfigurarColunas(ConfiguracaoColunas& config);

} // namespace calc
