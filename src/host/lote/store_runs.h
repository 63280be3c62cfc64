#pragma once

#include "host/lote/batch_run.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace lote {

/// One store's share of a command.
struct StoreRun {
    std::string store;
    BatchReport report;
};

/// The stores a command works on, in order: those of --store, or with --all-stores every store
/// eLojas lists.
std::vector<std::string> storesOf(const LoteOptions& options);

/// runBatch on each store of the options in turn, each on that store's database with the rows
/// of the list or workbook that belong to it (with more than one store, a list's rows of other
/// stores are left out). A stop signal ends it after the store on hand. Throws BadArguments,
/// before any store runs, for a store the chain has not.
std::vector<StoreRun> runStores(const LoteOptions& options, const Progress& progress);

/// One store: its table and summary as the command prints them (the run, the preview or the
/// undo). More than one: a heading, the table and the summary per store, then one overall line.
void printStoreRuns(std::ostream& out, const std::vector<StoreRun>& runs,
                    const LoteOptions& options);

/// The exit status: the worst of the stores' (0 the run reached its end, 1 an error stopped it
/// or nothing ran, 128 + N a stop signal N); with more than one store, a store whose list has
/// no rows of its own counts as 0.
int exitStatus(const std::vector<StoreRun>& runs);

} // namespace lote
