#pragma once

#include <string_view>

namespace db {
class Query;
class Transaction;
} // namespace db

namespace calc {

/// Restarts `transacao` (the pair's transaction) and opens `sql` on `query` with its one
/// parameter :Codigo set to `codigo`; the query then stands on the first row (eof without
/// one). Database errors go on.
db::Query& abrirPorCodigo(db::Transaction& transacao, db::Query& query, std::string_view sql,
                          int codigo);

} // namespace calc
