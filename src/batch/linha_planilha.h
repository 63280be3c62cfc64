#pragma once

#include "batch/configuracao_colunas.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace workbook {
class Sheet;
}

namespace calc {

class TFrmLote;

/// What one workbook line came to in the import.
enum class DesfechoLinhaPlanilha {
    /// At least one row came in.
    Adicionada,
    /// The store cell names another store than the list's.
    OutraLoja,
    /// No product has the line's code ("Código C não encontrado" was shown).
    NaoEncontrado,
    /// Products were found, but none got a price, a flag, a class or a table mark.
    SemNovidades,
};

/// One processed workbook line, for a listener of the import.
struct LinhaPlanilhaLida {
    int linha = 0;
    std::int32_t codigo = 0;
    /// The store cell, trimmed and upper-cased.
    std::string loja{};
    DesfechoLinhaPlanilha desfecho = DesfechoLinhaPlanilha::Adicionada;
    /// The rows the line added.
    int linhasAdicionadas = 0;
    /// The line's code cell is empty: the line that ends the import.
    bool ultima = false;
};

/// Hears every processed line of an import; it must not throw.
using AoLerLinhaPlanilha = std::function<void(const LinhaPlanilhaLida&)>;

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
    /// gets a price, a flag, a class or a table mark. Then the window's AoLerLinha, when set,
    /// hears what the line came to. Returns true when the line's code cell, as text and
    /// trimmed, is empty (the last line to process). Errors of the cells and the database
    /// propagate, unheard; the rows appended before stay.
    bool processar(int linha);

private:
    DesfechoLinhaPlanilha lerLinha(LinhaPlanilhaLida& lida);
    /// True when the product row gave the list a row.
    bool adicionarProduto(int linha, int codigoLinha, const std::string& loja);

    TFrmLote& lista_;
    workbook::Sheet& aba_;
    const ConfiguracaoColunas& config_;
    const bool algumPrecoAnterior_;
    const int percentual_;
    const std::size_t larguraFlag_; // the characters a flag field of the list holds
    const std::string sql_;
};

} // namespace calc
