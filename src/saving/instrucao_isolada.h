#pragma once

namespace db {
class Query;
class Transaction;
} // namespace db

namespace calc {

/// Runs the statement of `query` in a new transaction of its own on `transacao` (one still
/// running from an earlier read is committed first) and commits it at once. When the
/// statement or its commit fails, that transaction is rolled back, so the statement wrote
/// nothing, and the error goes on to the caller.
void executarIsolada(db::Transaction& transacao, db::Query& query);

} // namespace calc
