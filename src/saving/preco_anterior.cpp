/*
 * Copies the current prices, costs and stock of a product's rows from Produtos into
 * preco_anterior. The rows are walked on traLeitura and qryLeitura while each copy is written and
 * committed on Tra_Geral, so the commits do not touch the transaction of the open read.
 */
#include "saving/preco_anterior.h"

#include "platform/db/query.h"
#include "platform/os/clock.h"
#include "saving/instrucao_isolada.h"
#include "saving/tabelas_preco.h"
#include "screen/consulta_por_codigo.h"
#include "screen/form_principal.h"

#include <string>

namespace calc {
namespace {

constexpr const char* kColunasProduto =
    "Select codigo_referencia, codigo, tabela, Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, "
    "Lambre6, estoque_atual, custo_saida, custo_filial, preco_fabrica From produtos ";

// Matching on codigo_promocional keeps a single generation per code: a second run overwrites what
// the first one kept, even on the same day.
constexpr const char* kGuardarPrecoAnterior =
    " Update or insert into preco_anterior (data, produto, codigo_promocional, tabela, "
    "promocao_n, preco1, preco2, preco3, preco4, preco5, preco6, custo_saida, custo_filial, "
    "preco_fabrica, estoque) Values (:data, :produto, :codigo_promocional, :tabela, 0, :preco1, "
    ":preco2, :preco3, :preco4, :preco5, :preco6, :custo_saida, :custo_filial, :preco_fabrica, "
    ":estoque) Matching (codigo_promocional)";

} // namespace

void SalvarPrecoAnterior(TFormPrincipal& tela, int codigo) {
    tela.MostrarStatus("Salvando preço anterior");
    const std::string filtro =
        ehProdutoNormal(codigo) ? "Where codigo_referencia = :Codigo" : "Where codigo = :Codigo";
    db::Query& linha = abrirPorCodigo(tela.traLeitura, tela.qryLeitura,
                                      kColunasProduto + filtro + " Order By codigo", codigo);
    db::Query& q = tela.Qry_Geral;
    q.setSql(kGuardarPrecoAnterior);
    // Bound once, before the loop, and reused by each execution, so the rows of a run carry one
    // date even if it passes midnight.
    q.setDate("data", os::today());
    for (; !linha.eof(); linha.next()) {
        // Values are copied as the row holds them: an empty price stays empty.
        q.setValue("produto", linha.value("codigo_referencia"));
        // This is the row's own code, for the normal product too, where it equals `produto`; for a
        // copy the two differ, and this one is the key.
        q.setValue("codigo_promocional", linha.value("codigo"));
        q.setValue("tabela", linha.value("tabela"));
        for (int nivel = 1; nivel <= 6; ++nivel) {
            const std::string numero = std::to_string(nivel);
            q.setValue("preco" + numero, linha.value("Lambre" + numero));
        }
        // Source column and parameter share these names, so one string serves both sides.
        for (const char* custo : {"custo_saida", "custo_filial", "preco_fabrica"})
            q.setValue(custo, linha.value(custo));
        q.setValue("estoque", linha.value("estoque_atual"));
        executarIsolada(tela.Tra_Geral, q);
    }
}

} // namespace calc
