#pragma once

#include "host/lote/batch_run.h"

#include <iosfwd>

namespace lote {

/// The rows of a run as a table (code, product, the six prices the product now has where the
/// run wrote prices, profit, cost, written, the row's messages), the messages of no row, then
/// the summary line: rows written, rows not written, rows not reached, the seconds of the run,
/// and what stopped it when something did.
void printRun(std::ostream& out, const BatchReport& report);

/// A dry run: the mode, the rows the run would work on (code, product, store, new prices,
/// settings, and "another store" for a row the run would refuse), every workbook line that
/// added nothing with its reason, and the messages of no row.
void printDryRun(std::ostream& out, const BatchReport& report);

} // namespace lote
