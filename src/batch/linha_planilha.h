#pragma once

#include "batch/configuracao_colunas.h"

#include <string>

namespace workbook {
class Sheet;
}

namespace calc {

class TFrmLote;

/// The text of the product query of the import for `config`: the product rows whose
/// Codigo_Referencia is the parameter :Codigo, each with its current prices Lambre1 … Lambre6
/// and its kept prices p_ant1 … p_ant6 (Preco_Anterior), limited to the normal products and
/// the copies of the tables that have prices, a table mark column or the rule "Preço
/// Anterior", in code order.
std::string sqlProdutosDaLinha(const ConfiguracaoColunas& config);

/// Turns the lines of one sheet into rows of the list window, with the window's column
/// configuration, store, raise percentage and Qry_Geral/Tra_Geral.
class LinhasPlanilha {
public:
    /// `algumPrecoAnterior`: some table has the rule "Preço Anterior", so no price cell is read
    /// and tables without price columns take their kept prices.
    LinhasPlanilha(TFrmLote& lista, workbook::Sheet& aba, bool algumPrecoAnterior);

    /// Processes line `linha`: a line of another store adds nothing; a code no product has
    /// shows "Código C não encontrado" and adds nothing; otherwise one row per product row that
    /// gets a price, a flag, a class or a table mark. Returns true when the line's code cell,
    /// as text and trimmed, is empty (the last line to process). Errors of the cells and the
    /// database propagate; the rows appended before stay.
    bool processar(int linha);

private:
    void adicionarProduto(int linha, int codigoLinha, const std::string& loja);

    TFrmLote& lista_;
    workbook::Sheet& aba_;
    const ConfiguracaoColunas& config_;
    const bool algumPrecoAnterior_;
    const int percentual_;
    const std::string sql_;
};

} // namespace calc
