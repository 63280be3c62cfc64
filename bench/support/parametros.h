#pragma once

#include "platform/db/query.h"

namespace calc::bench {

/// Binds every named parameter of the query's statement with a value of its column's kind:
/// the code to CODIGO and CODREF, "S" to the texts, today and now to the dates and times,
/// 12,5 to the rest; for running the screen's statements bare.
void vincularParametros(db::Query& query, int codigo);

} // namespace calc::bench
