#pragma once

#include <string_view>

namespace calc {

// The statements of the save, with their named parameters; AtualizarProduto,
// GravarRegistroCalculo and GravarLinhaTabela bind them.

/// The product row's prices and related columns, by :Codigo; Obs is not named.
inline constexpr std::string_view kAtualizarProduto =
    "Update Produtos Set Lambre1 = :Lambre1, Lambre2 = :Lambre2, Lambre3 = :Lambre3, "
    "Lambre4 = :Lambre4, Lambre5 = :Lambre5, Lambre6 = :Lambre6, "
    "Vintraleo1 = :Vintraleo1, Vintraleo2 = :Vintraleo2, Vintraleo3 = :Vintraleo3, "
    "Vintraleo4 = :Vintraleo4, "
    "LambreAnt1 = :LambreAnt1, LambreAnt2 = :LambreAnt2, LambreAnt3 = :LambreAnt3, "
    "LambreAnt4 = :LambreAnt4, "
    "Cat = :Cat, Custo_Filial = :Custo_Filial, Custo_Saida = :Custo_Saida, "
    "Despesa = :Despesa, Preco_Fabrica = :Preco_Fabrica, Desconto = 0, "
    "Quant1 = :Quant1, Quant2 = :Quant2, Quant3 = :Quant3, Quant4 = :Quant4, "
    "Comissao = :Comissao, Dolar_Entrada = :Dolar_Entrada, "
    "Dolar_Entrada_Calculado = :Dolar_Entrada_Calculado, Site = :Site "
    "Where Codigo = :Codigo";

/// The calculation record of :Codigo, replaced by each later save.
inline constexpr std::string_view kGravarRegistroCalculo =
    "Update or Insert Into Calculo (Codigo, Loja, Data, Hora, Usuario, Dt_Entrada, "
    "Nota_Fiscal, IPI, Frete, Pedido, CAT, ICM_Saida, ICM_Entrada, Despesa, Custo_Saida, "
    "Lucro, Vlr_AVista, Vlr_30dd, Vlr_3060dd, Vlr_306090dd, Vlr_BALCAO1, Vlr_BALCAO2, "
    "Lancado, Vlr_IPI, Vlr_ICME, Substituicao, Pis, Cofins, Valor_Fabrica, Vlr_Frete, "
    "Vlr_Filial, Vlr_ICMS, Vlr_PIS, Vlr_Cofins, Pis_Saida, Vlr_Financeiro, Cofins_Saida, "
    "IPI_Saida, Vlr_IPI_Saida, dola_negociado, dola_calculado, dola_pago, dola_recalculado, "
    "dola_dt_negociado, dola_dt_calculado, dola_dt_pago, dola_dt_recalculado) "
    "Values (:Codigo, :Loja, :Data, :Hora, :Usuario, :Dt_Entrada, "
    ":Nota_Fiscal, :IPI, :Frete, :Pedido, :CAT, :ICM_Saida, :ICM_Entrada, :Despesa, "
    ":Custo_Saida, :Lucro, :Vlr_AVista, :Vlr_30dd, :Vlr_3060dd, :Vlr_306090dd, :Vlr_BALCAO1, "
    ":Vlr_BALCAO2, :Lancado, :Vlr_IPI, :Vlr_ICME, :Substituicao, :Pis, :Cofins, "
    ":Valor_Fabrica, :Vlr_Frete, :Vlr_Filial, :Vlr_ICMS, :Vlr_PIS, :Vlr_Cofins, :Pis_Saida, "
    ":Vlr_Financeiro, :Cofins_Saida, :IPI_Saida, :Vlr_IPI_Saida, :dola_negociado, "
    ":dola_calculado, :dola_pago, :dola_recalculado, :dola_dt_negociado, :dola_dt_calculado, "
    ":dola_dt_pago, :dola_dt_recalculado) "
    "MATCHING (codigo)";

/// The Tabela row of a promotional copy, by :codigo.
inline constexpr std::string_view kGravarLinhaTabela =
    "Update or insert into tabela (promocao, loja, valor1, valor2, valor3, valor4, quant1, "
    "quant2, quant3, quant4, codigo, classe, nome, filo, codref) "
    "values (:promocao, :loja, :valor1, :valor2, :valor3, :valor4, :quant1, :quant2, :quant3, "
    ":quant4, :codigo, :classe, :nome, :filo, :codref) "
    "matching (codigo)";

} // namespace calc
