#pragma once

#include <array>
#include <string_view>

namespace calc {

class TFormPrincipal;

/// The seven values written for one product code: P1 to P4 the term prices (cash, 30,
/// 30/60, 30/60/90 days), P5 and P6 the counter prices, P7 the outgoing cost.
struct ValoresGravacao {
    std::array<double, 6> precos{};
    double custo = 0;

    double P2() const { return precos[1]; }
};

/// The four quantity limits of a written code.
using Quantidades = std::array<int, 4>;

/// Rewrites the prices, costs, quantities, commission, dollar rates and online-shop flag of
/// the Produtos row `codigo` (no row: nothing changes), with the sheet's out-of-state and
/// current prices; the remarks (Obs) stay as they are. One statement on Tra_Geral, committed
/// at once; on an error it is rolled back and the error goes on.
void AtualizarProduto(TFormPrincipal& tela, int codigo, const Quantidades& quantidades,
                      const ValoresGravacao& valores);

/// Replaces the calculation record of `codigo` with the sheet's inputs and `valores`
/// (Loja QUENDAL, today and now, the session's user, Lucro by MargemLucro: 0 when P2 is 0).
/// Writes nothing for code 0. One statement on Tra_Geral, committed at once.
void GravarRegistroCalculo(TFormPrincipal& tela, int codigo, const ValoresGravacao& valores);

/// Writes (update or insert) the Tabela row of the copy `codigo` under `promocao` with P1 to
/// P4, the quantities, the product's class, name and line, and the normal product's code from
/// lblCodigo. One statement on traGeral, committed at once; a caption of lblCodigo that is not
/// a whole number throws platform::Error ("EConvertError") before anything is written.
void GravarLinhaTabela(TFormPrincipal& tela, int codigo, const Quantidades& quantidades,
                       std::string_view promocao, const ValoresGravacao& valores);

} // namespace calc
