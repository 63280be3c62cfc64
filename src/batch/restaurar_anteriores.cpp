/*
 * Puts the prices kept in Preco_Anterior back into Produtos, one normal product at a time.
 * produtosNormaisDaLista picks the codes from the list rows, lerGuardados loads what is kept for
 * one of them beside today's prices, and restaurarGuardados writes from that loaded result without
 * querying again. The read must therefore come first, and a change made to the kept rows in
 * between is not seen. datasGuardadas sums up the dates of what was loaded.
 */
#include "batch/restaurar_anteriores.h"

#include "batch/linha_lote.h"
#include "platform/dataset/client_dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "saving/instrucao_isolada.h"
#include "saving/tabelas_preco.h"

#include <algorithm>
#include <set>

namespace calc {
namespace {

// The left join keeps a kept row whose product is gone; Existe is then null, which is how the
// reader tells. Custo_Hoje renames the product's cost because both tables give a Custo_Saida.
constexpr const char* kGuardados =
    "Select a.Codigo_Promocional, a.Data, a.Preco1, a.Preco2, a.Preco3, a.Preco4, a.Preco5, "
    "a.Preco6, a.Custo_Saida, a.Custo_Filial, a.Preco_Fabrica, p.Codigo As Existe, p.Lambre1, "
    "p.Lambre2, p.Lambre3, p.Lambre4, p.Lambre5, p.Lambre6, p.Custo_Saida As Custo_Hoje "
    "From Preco_Anterior a Left Join Produtos p On p.Codigo = a.Codigo_Promocional "
    "Where a.Produto = :Produto Order By a.Codigo_Promocional";

constexpr const char* kRestaurar =
    "Update Produtos Set Lambre1 = :Lambre1, Lambre2 = :Lambre2, Lambre3 = :Lambre3, "
    "Lambre4 = :Lambre4, Lambre5 = :Lambre5, Lambre6 = :Lambre6, Custo_Saida = :Custo_Saida, "
    "Custo_Filial = :Custo_Filial, Preco_Fabrica = :Preco_Fabrica Where Codigo = :Codigo";

// Null stays apart from 0 here and in `valor`, so a price that was kept as null is not written
// back as zero.
std::optional<double> talvez(const db::Query& q, const std::string& coluna) {
    return q.isNull(coluna) ? std::nullopt : std::optional(q.asDouble(coluna));
}

db::Value valor(const std::optional<double>& numero) {
    return numero ? db::Value(*numero) : db::Value();
}

} // namespace

std::vector<int> produtosNormaisDaLista(const std::vector<dataset::Row>& linhas,
                                        const std::string& loja) {
    dataset::ClientDataSet lista(camposLinhaLote());
    lista.replaceRows(linhas);
    std::vector<int> produtos;
    std::set<int> vistos;
    for (lista.first(); !lista.eof(); lista.next()) {
        const int codigo = lista.asInteger("Codigo");
        // The insert stands last, so only a row that passed the other tests marks its code as
        // seen; a code met first under another store can still come in later. Normal codes 12, 7,
        // 12 of the store give 12, 7.
        if (lista.asString("Empresa") == loja && ehProdutoNormal(codigo) &&
            vistos.insert(codigo).second)
            produtos.push_back(codigo);
    }
    return produtos;
}

RestauracaoProduto lerGuardados(db::Transaction& transacao, db::Query& q, int produto) {
    RestauracaoProduto restauracao;
    restauracao.produto = produto;
    transacao.restart();
    q.setSql(kGuardados);
    q.setInt("Produto", produto);
    q.open();
    for (; !q.eof(); q.next()) {
        PrecoGuardado& guardado = restauracao.guardados.emplace_back();
        guardado.codigo = static_cast<int>(q.asInt("Codigo_Promocional"));
        guardado.data = q.asDate("Data");
        for (int nivel = 0; nivel < 6; ++nivel)
            guardado.precos[nivel] = talvez(q, "Preco" + std::to_string(nivel + 1));
        guardado.custoSaida = talvez(q, "Custo_Saida");
        guardado.custoFilial = talvez(q, "Custo_Filial");
        guardado.precoFabrica = talvez(q, "Preco_Fabrica");
        if (!q.isNull("Existe")) {
            // `hoje` is filled only when the product exists, and its absence later makes the
            // restore skip the code. Today's null prices become 0 here, unlike the kept ones.
            PrecosProduto& hoje = guardado.hoje.emplace();
            for (int nivel = 0; nivel < 6; ++nivel)
                hoje.precos[nivel] = q.asDouble("Lambre" + std::to_string(nivel + 1), 0);
            hoje.custo = q.asDouble("Custo_Hoje", 0);
        }
    }
    // The commit waits until the loop has copied every row out of the query.
    transacao.commit();
    if (restauracao.guardados.empty())
        restauracao.motivo = "nenhum preço anterior guardado";
    return restauracao;
}

void restaurarGuardados(db::Transaction& transacao, db::Query& q, RestauracaoProduto& restauracao) {
    if (restauracao.guardados.empty())
        return;
    std::string semProduto;
    for (const PrecoGuardado& guardado : restauracao.guardados) {
        if (!guardado.hoje) {
            // Codes without a product are gathered instead of stopping the loop: 5 and 9 give "sem
            // produto: 5, 9".
            semProduto += (semProduto.empty() ? "" : ", ") + std::to_string(guardado.codigo);
            continue;
        }
        q.setSql(kRestaurar);
        // All six levels and the three costs are written together, nulls included, so no current
        // value of these columns survives beside a restored one.
        for (int nivel = 0; nivel < 6; ++nivel)
            q.setValue("Lambre" + std::to_string(nivel + 1), valor(guardado.precos[nivel]));
        q.setValue("Custo_Saida", valor(guardado.custoSaida));
        q.setValue("Custo_Filial", valor(guardado.custoFilial));
        q.setValue("Preco_Fabrica", valor(guardado.precoFabrica));
        q.setInt("Codigo", guardado.codigo);
        executarIsolada(transacao, q);
    }
    // Reached only when no write threw; after an exception the mark is not set, though earlier
    // codes may already have been written.
    restauracao.restaurado = true;
    if (!semProduto.empty())
        restauracao.motivo = "sem produto: " + semProduto;
}

std::string datasGuardadas(const std::vector<RestauracaoProduto>& restauracoes) {
    // Both dates are set in the same pass, so testing `primeira` alone also covers `ultima`. Kept
    // rows without a product count too; equal ends give a single date, and no rows give an empty
    // text.
    std::optional<os::Date> primeira;
    std::optional<os::Date> ultima;
    for (const RestauracaoProduto& restauracao : restauracoes)
        for (const PrecoGuardado& guardado : restauracao.guardados) {
            primeira = primeira ? std::min(*primeira, guardado.data) : guardado.data;
            ultima = ultima ? std::max(*ultima, guardado.data) : guardado.data;
        }
    if (!primeira)
        return {};
    if (*primeira == *ultima)
        return os::formatDate(*primeira);
    return os::formatDate(*primeira) + " a " + os::formatDate(*ultima);
}

} // namespace calc
