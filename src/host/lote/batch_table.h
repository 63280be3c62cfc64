#pragma once

#include "host/lote/batch_run.h"

#include <iosfwd>

namespace lote {

/// The rows of a run as a table (code, product, the six prices the product now has where the
/// run wrote prices, profit, cost, written, the row's messages), the messages of no row, then
/// the summary line: rows written, rows not written, rows not reached, the seconds of the run,
/// and what stopped it when something did.
void printRun(std::ostream& out, const BatchReport& report);

/// The rows as the list holds them before a run: store, new prices, settings, and "another
/// store" for a row the run would refuse; headed as such after a failed import.
void printListRows(std::ostream& out, const BatchReport& report);

/// The workbook lines that added nothing, with their reasons, and the messages of no row.
void printUnrowed(std::ostream& out, const BatchReport& report);

} // namespace lote
