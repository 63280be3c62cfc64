#pragma once

#include <array>
#include <string_view>

namespace db {
class Query;
class Transaction;
} // namespace db

namespace calc {

/// Writes the four quantity limits of `codigo` on the database of `Tra_Geral`, one statement
/// in a transaction of its own committed at once (a running one is committed first): through
/// the stored procedure produtos_atualiza_quant when that database's name in lower case is
/// the main store's location `localLambre`, by a plain update of Produtos elsewhere. Database
/// errors propagate.
void gravarQuantidades(db::Transaction& Tra_Geral, db::Query& Qry_Geral,
                       std::string_view localLambre, int codigo,
                       const std::array<int, 4>& quantidades);

} // namespace calc
