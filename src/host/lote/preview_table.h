#pragma once

#include "host/lote/batch_run.h"

#include <iosfwd>

namespace lote {

/// The preview of a dry run: a heading with the mode and the guard, then per row the code,
/// the product, today's six prices and those the run would save, the change of the 30-day
/// price, profit and cost, what else the row would write, "SIM"/"NÃO" with why, and the
/// preview's flag; then the workbook lines that added nothing, the messages of no row and a
/// summary line saying that nothing was written.
void printPreview(std::ostream& out, const BatchReport& report);

} // namespace lote
