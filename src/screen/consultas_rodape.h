#pragma once

#include <string_view>

namespace calc {

// The statements of the sales and stock footer; :Codigo is the normal product's code.

/// The product's sales and transfers of the last 366 days, one row per day, code, order
/// type and payment type, with quantity, sales value and profit.
inline constexpr std::string_view kSqlVendasRodape =
    "select m.data, p.codigo, current_date - m.data as dias, m.tipo_pedido as tipo, "
    "p.tipo_pagamento as pag, sum(p.quantidade) as quant, "
    "sum(p.quantidade * p.valor_unitario) as vendas, "
    "sum(p.quantidade * (p.valor_unitario - p.custo)) as lucro "
    "from pedidos_mestre m inner join pedidos_produtos p on p.cod_pedido = m.pedido "
    "where m.data >= current_date - 366 and p.codigo_referencia = :Codigo "
    "group by 1, 2, 3, 4, 5";

/// The product's goods receipts with the matching entry (same day and quantity).
inline constexpr std::string_view kSqlChegadaRodape =
    "select er.data, er.quantidade as quant, e.obs, e.fornecedor, er.estoque_anterior "
    "from entradaresumo er inner join entradas e on e.codpro = er.id "
    "where er.id = :Codigo and e.data = er.data and e.quant = er.quantidade";

} // namespace calc
