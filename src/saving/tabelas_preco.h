#pragma once

#include "pricing/contexto_produto.h"
#include "screen/componentes_tela.h"

#include <array>
#include <string>
#include <string_view>

namespace calc {

/// The price table of a product code, told by its range.
enum class TabelaPreco { Normal, T50000, T60000, T70000, T80000, T90000 };

/// A normal product: 1 000 000 to 4 999 999.
bool ehProdutoNormal(long long codigo);
/// A code of a price table, normal or promotional: 1 000 000 to 9 999 999. Only these have
/// prices by a table's ratios and promotion flags.
bool temTabelaDePreco(long long codigo);
/// The promotional table whose range (5 000 000 to 9 999 999, one million codes each) holds
/// the code; Normal for every code outside them, negative and huge codes included.
TabelaPreco tabelaDoCodigo(long long codigo);
/// The group of the promotional block that shows a copy of this code: as tabelaDoCodigo, but
/// every code from 9 000 000 on belongs to table 90 000.
TabelaPreco tabelaDoBloco(long long codigo);
/// The table's name in the saving: "NORMAL", "50000" … "90000".
std::string_view nomeTabela(TabelaPreco tabela);
/// The table of a saving name ("50000"); Normal for any other text.
TabelaPreco tabelaDoNome(std::string_view nome);

/// One promotional table as the saving sees it: its group of the promotional block and what
/// the saving adds to it.
struct BlocoPromocional {
    TabelaPreco tabela;
    std::string_view promocao;           ///< promotion code in Tabela ("50000")
    std::string_view sufixoStatus;       ///< " da tabela 50.000"
    std::string ContextoProduto::*copia; ///< the copy's code in the product context
    const GrupoPromocional& grupo;       ///< check box, code label, value and quantity fields
};

/// The five groups in the order 50 000, 60 000, 70 000, 80 000, 90 000.
extern const std::array<BlocoPromocional, 5> kBlocosPromocionais;
/// The group of a promotional table; throws std::out_of_range for Normal.
const BlocoPromocional& blocoDaTabela(TabelaPreco tabela);

} // namespace calc
