#pragma once

#include "host/lote/restore_run.h"

#include <iosfwd>

namespace lote {

/// The undo of a run: per code kept (the normal products of the list and their copies) the
/// date it was kept, today's six prices and cost beside the kept ones, and whether they were
/// written back ("SIM"/"NÃO", "-" in a dry run) with why; a product with nothing kept is one
/// line "NÃO". Then the error that ended it, if one did, and a summary line.
void printRestore(std::ostream& out, const RestoreReport& report, bool dryRun);

} // namespace lote
