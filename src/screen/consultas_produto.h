#pragma once

#include <string_view>

namespace calc {

// The statements of the product load and of the promotional-copies block. The product code
// is always a parameter; the benchmark runs these very texts bare.

/// The newest calculation-log row of :Codigo (usuario, data_hora).
inline constexpr std::string_view kSqlUltimoCalculo =
    "select first 1 usuario, data_hora from log_calculo where codigo = :Codigo "
    "order by data_hora desc";

/// The main store's six prices of :Codigo with the profit of its calculation.
inline constexpr std::string_view kSqlPrecosLambre =
    "select p.Lambre1, p.Lambre2, p.Lambre3, p.Lambre4, p.Lambre5, p.Lambre6, c.Lucro "
    "from Produtos p inner join Calculo c on c.Codigo = p.Codigo where p.Codigo = :Codigo";

/// The typed product :Codigo with its normal product, its last calculation's dollar quotes,
/// its promotion flags and the codes of the normal product's copies in each table; one row
/// per combination of copies, none when the product or its normal product does not exist.
inline constexpr std::string_view kSqlConsultaProduto =
    "select p.Codigo, p.Codigo_Referencia, pNR.Nome, pNR.Tipo, pNR.Cor, pNR.Classe, "
    "pNR.classe_id, pNR.Estoque_Atual as Estoque, pNR.Filo, pNR.Origem_Produto as Origem, "
    "pNR.Fabricante, p.Lambre1, p.Lambre2, p.Lambre3, p.Lambre4, p.Lambre5, p.Lambre6, "
    "pNR.Lambre1 as Preco1_NR, pNR.quant1, pNR.Embalagem, p.Estoque_Maximo, pNR.Obs, "
    "p.Vintraleo1, p.Vintraleo2, p.Vintraleo3, p.Vintraleo4, pNR.ultima_chegada, "
    "pNR.Dolar_Entrada, pNR.Novidades, p.Custo_Filial, p.despesa, pNR.despesa as Desp_Normal, "
    "pNR.ipi as Ipi_Saida, pNR.pis as PIS_Saida, pNR.cofins as cofins_Saida, p.custo_Saida, "
    "pNR.cst_icms, pNR.cst_pis, coalesce(pNR.Calc_Auto, 'SIM') as Calc_Auto, "
    "pNR.Dolar_Entrada_Calculado, coalesce(pNR.Site, 'N') as Site, "
    "coalesce(n.flag1, 0) as flag1, coalesce(n.flag2, 0) as flag2, "
    "coalesce(n.flag3, 0) as flag3, coalesce(n.flag4, 0) as flag4, "
    "coalesce(n.flag5, 0) as flag5, n.flag_abc as flagAbc, "
    "coalesce(c.dola_negociado, 0) as dola_negociado, "
    "coalesce(c.dola_calculado, 0) as dola_calculado, coalesce(c.dola_pago, 0) as dola_pago, "
    "coalesce(c.dola_recalculado, 0) as dola_recalculado, c.dola_dt_negociado, "
    "c.dola_dt_calculado, c.dola_dt_pago, c.dola_dt_recalculado, p50.codigo as cod50, "
    "p60.codigo as cod60, p70.codigo as cod70, p80.codigo as cod80, p90.codigo as cod90 "
    "from Produtos p "
    "left join Calculo c on c.codigo = p.codigo "
    "left join N_Promocao n on n.produto = p.codigo_referencia "
    "inner join Produtos pNR on pNR.codigo = p.codigo_referencia "
    "left join Produtos p50 on p50.codigo_referencia = pNR.codigo "
    "and p50.codigo between 5000000 and 5999999 "
    "left join Produtos p60 on p60.codigo_referencia = pNR.codigo "
    "and p60.codigo between 6000000 and 6999999 "
    "left join Produtos p70 on p70.codigo_referencia = pNR.codigo "
    "and p70.codigo between 7000000 and 7999999 "
    "left join Produtos p80 on p80.codigo_referencia = pNR.codigo "
    "and p80.codigo between 8000000 and 8999999 "
    "left join Produtos p90 on p90.codigo_referencia = pNR.codigo "
    "and p90.codigo between 9000000 and 9999999 "
    "where p.Codigo = :Codigo";

/// Every column of the calculation of :Codigo.
inline constexpr std::string_view kSqlRestaurarCalculo =
    "select * from Calculo where Codigo = :Codigo";

/// The normal product :Codigo and all its copies, in the database's order, each with Listada
/// 1 when one of the promotional tables lists it (0 otherwise): one statement for the block.
inline constexpr std::string_view kSqlCopiasPromocionais =
    "select p.Codigo, p.Lambre1, p.Lambre2, p.Lambre3, p.Lambre4, p.Quant1, p.Quant2, "
    "p.Quant3, p.Quant4, p.Estoque_Atual, "
    "case when exists (select 1 from Tabela t where t.Codigo = p.Codigo and t.Promocao in "
    "('50000', '60000', '70000', '80000', '90000')) then 1 else 0 end as Listada "
    "from Produtos p where p.Codigo_Referencia = :Codigo";

} // namespace calc
