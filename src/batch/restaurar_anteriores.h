#pragma once

#include "batch/desfecho_linha.h"
#include "platform/dataset/field.h"
#include "platform/os/date.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace db {
class Query;
class Transaction;
} // namespace db

namespace calc {

/// The prices and costs "Guardar Preço Anterior" kept for one product code (Preco_Anterior).
struct PrecoGuardado {
    int codigo = 0;
    os::Date data;
    /// Preco1 … Preco6, Custo_Saida, Custo_Filial and Preco_Fabrica as kept (null stays null).
    std::array<std::optional<double>, 6> precos{};
    std::optional<double> custoSaida;
    std::optional<double> custoFilial;
    std::optional<double> precoFabrica;
    /// The product's six prices and cost now; nothing when no product has the code.
    std::optional<PrecosProduto> hoje;
};

/// Undoing a run for one normal product: what is kept for it and its copies, and how the
/// write-back went.
struct RestauracaoProduto {
    int produto = 0;
    /// Ordered by code: the normal product first, then its copies.
    std::vector<PrecoGuardado> guardados;
    /// "SIM" once every kept code was written back; "NÃO" otherwise, with the reason.
    bool restaurado = false;
    std::string motivo;
};

/// The normal products (1 000 000 to 4 999 999) of a list's rows of the store `loja` (its
/// Empresa, as lists write it), each once, in the list's order. Rows of copies bring back
/// nothing of their own: the batch keeps prices only for normal products, with their copies;
/// rows of other stores belong to another database.
std::vector<int> produtosNormaisDaLista(const std::vector<dataset::Row>& linhas,
                                        const std::string& loja);

/// What Preco_Anterior keeps for the normal product `produto` and its copies (the rows whose
/// Produto is it), with the prices each code has now; one read on `transacao`, restarted.
RestauracaoProduto lerGuardados(db::Transaction& transacao, db::Query& query, int produto);

/// Writes back the six prices and the three costs of every code kept in `restauracao` to its
/// Produtos row, never the stock nor any other column: one statement per code on `transacao`,
/// committed at once, in the order of the codes. A product with nothing kept is "NÃO" ("nenhum
/// preço anterior guardado"); a code no product has any more is skipped and named in the
/// reason. A database error ends it with the codes before written and goes on to the caller.
void restaurarGuardados(db::Transaction& transacao, db::Query& query,
                        RestauracaoProduto& restauracao);

/// The dates the prices of `restauracoes` were kept, as the clerk reads them: "14/03/2026", or
/// "10/03/2026 a 14/03/2026" when they differ; empty when nothing is kept.
std::string datasGuardadas(const std::vector<RestauracaoProduto>& restauracoes);

} // namespace calc
