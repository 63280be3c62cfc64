/*
 * Reads one product's prices and cost from the store by its code, and computes percentage changes
 * between two values.
 */
#include "batch/desfecho_linha.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "screen/form_principal.h"

namespace calc {

std::optional<PrecosProduto> lerPrecosProduto(TFormPrincipal& tela, int codigo) {
    db::Transaction leitura(tela.AIBKVL);
    db::Query q(tela.AIBKVL, leitura);
    q.setSql("Select Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Custo_Saida "
             "From Produtos Where Codigo = :Codigo");
    q.setInt("Codigo", codigo);
    q.open();
    std::optional<PrecosProduto> produto;
    if (!q.eof()) {
        produto.emplace();
        // The array counts from 0 and the columns from 1: nivel 0 reads Lambre1.
        for (int nivel = 0; nivel < 6; ++nivel)
            produto->precos[nivel] = q.asDouble("Lambre" + std::to_string(nivel + 1), 0);
        produto->custo = q.asDouble("Custo_Saida", 0);
    }
    leitura.commit();
    return produto;
}

std::optional<double> variacaoPercentual(double hoje, double novo) {
    // Written as a negation so that NaN is turned away too, along with zero and negatives.
    if (!(hoje > 0))
        return std::nullopt;
    // From 10 to 12.5 gives 25; from 10 to 8 gives -20.
    return (novo - hoje) * 100 / hoje;
}

} // namespace calc
