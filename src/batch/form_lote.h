#pragma once

#include "batch/configuracao_colunas.h"
#include "batch/linha_planilha.h"
#include "platform/dataset/client_dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <string>

namespace db {
class Database;
}

namespace ui {
class Grid;
class Edit;
} // namespace ui

namespace calc {

/// The batch list window "Calculo em Lote": the list csDados in the grid DBGrid1, the entry
/// panel for typed codes, the raise by a percentage, saving and opening list files, and the
/// buttons that end it with or without a run. Its queries run on the main screen's connection.
/// Closing it, whichever way, writes the list to CalcTemp.xml.
class TFrmLote : public ui::Form {
public:
    /// Declares the controls, binds the handlers and runs FormCreate; `AIBKVL` is the main
    /// screen's database component and must outlive the window.
    explicit TFrmLote(db::Database& AIBKVL);
    ~TFrmLote() override;

    /// The list: one row per product, in the order added.
    dataset::ClientDataSet csDados;
    /// The store of the list; typed rows take it as Empresa. Empty unless the batch command
    /// sets it.
    std::string LojaLote;
    /// The store the main screen is connected to (its LojaAtual), which "Tirar Tabela" works
    /// on; empty unless the batch command sets it.
    std::string LojaAtual;
    /// The spreadsheet column map, read from config_columns.ini when the window is created.
    ConfiguracaoColunas Configuracao;
    /// Hears every workbook line the import processes; empty unless a caller without a clerk
    /// wants to know why a line added nothing.
    AoLerLinhaPlanilha AoLerLinha;

    // The window's pairs on the main screen's connection: product look-up and import (reads
    // only), removal.
    db::Transaction Tra_Geral;
    db::Query Qry_Geral;
    db::Transaction tra;
    db::Query qry;

    /// The settings of OpenDialog1, shared by "Abrir" and the import: the list folder, the
    /// default extension ".xlsx" and a filter of the workbooks (.xlsx, .xls, .ods, .csv) and
    /// list files (.xml) together, then each kind alone and every file.
    ui::FileRequest OpenDialog1() const;

    // Handlers.
    /// Right-aligns eCodigo and reads the column configuration.
    void FormCreate();
    /// Writes the list to CalcTemp.xml in the list folder (made when missing). A failure goes
    /// to the application-wide handler and the window closes all the same.
    void FormClose();
    /// "Inserir Item": shows the entry panel and puts the focus on eCodigo.
    void Button8Click();
    /// Lets through only the digits, Backspace, Enter and Esc.
    void eCodigoKeyPress(char32_t& key);
    /// Esc hides the entry panel, Enter adds the typed product; then, unless Enter found no
    /// product, "Executar" is enabled exactly when the list has rows and ListaComPrecos is set.
    void eCodigoKeyDown(int& key);
    /// "Fechar (esc)" and entering the grid hide the entry panel.
    void Button9Click();
    void DBGrid1Enter();
    /// "Todos": enables "Executar", shows Perc exactly when the raise is not 0, and gives every
    /// row Perc := p, NovoPreco2 := p × Preco2 × 0,01 + Preco2 (empty Preco2 as 0) and empty
    /// CustoSaida and Lucro; the first row is current afterwards.
    void Button1111Click();
    /// "Limpar Lista": on Yes to the confirmation empties the list and disables "Executar".
    void Button2Click();
    /// "Deletar Item": deletes the current row (an empty list raises an error); "Executar" is
    /// then enabled exactly when rows remain.
    void Button6Click();
    /// "Salvar": asks for a name and writes the list to the list folder as NAME.xml; a name
    /// that would leave the folder or make no file name is refused and nothing is written.
    void Button3Click();
    /// "Abrir": replaces the list by the rows of the chosen list file; the counter, "Executar"
    /// and ListaComPrecos stay as they are.
    void Button4Click();
    /// "Permitir Lucro Negavito" is enabled exactly when "Não calcular" is not checked.
    void eNaoCalcularClick();
    /// "Fechar": ExecutarPedido := false and the window closes.
    void btFecharClick();
    /// "Executar": ExecutarPedido := true and the window closes.
    void btCalcularClick();
    /// After every post: the counter eQtd shows "Qtd.: " and the number of rows.
    void csDadosAfterPost();

private:
    /// Enter in eCodigo: looks the code up and appends its row; false when no product has it.
    bool adicionarProduto();
    /// Hides the entry panel; a focus inside it goes to the grid.
    void esconderEntrada();
    void selecionarCodigo();

    ui::Grid* DBGrid1_ = nullptr;
    ui::Edit* eCodigo_ = nullptr;
};

} // namespace calc
