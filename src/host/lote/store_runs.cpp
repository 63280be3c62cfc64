/*
 * Carries out a batch command store by store, then turns the collected reports into printed text
 * and an exit status. runStores takes its list from storesOf, checks all of it, then calls
 * runBatch once per store and gathers a StoreRun for each. printStoreRuns and exitStatus read that
 * vector afterwards; for both, its size decides whether the rules for several stores apply.
 */
#include "host/lote/store_runs.h"

#include "batch/ligar_lote.h"
#include "batch/linha_lote.h"
#include "host/lote/batch_table.h"
#include "host/lote/preview_table.h"
#include "host/lote/restore_table.h"
#include "platform/dataset/client_dataset.h"
#include "platform/os/stop_signals.h"
#include "store/store_registry.h"

#include <algorithm>
#include <ostream>

namespace lote {
namespace {

// The undo is tested before the dry run, since a dry undo also carries a restored report and
// printRestore handles both cases.
void printOne(std::ostream& out, const BatchReport& report, const LoteOptions& options) {
    if (report.restored)
        printRestore(out, *report.restored, options.dryRun);
    else if (options.dryRun)
        printPreview(out, report);
    else
        printRun(out, report);
}

bool many(const std::vector<StoreRun>& runs) {
    return runs.size() > 1;
}

// The signal comes first, so a run stopped by signal 15 gives 143 whatever its outcome says.
int statusOf(const BatchReport& report, bool manyStores) {
    if (report.signalled)
        return 128 + os::stopSignal();
    if (manyStores && report.noRows)
        return 0;
    return report.outcome == Outcome::Completed ? 0 : 1;
}

// In a preview, a line with an empty motivo counts as "SIM" and one with a motivo under any other
// mark. Otherwise the report's rows are loaded into a data set and "Calculado" must equal the mark
// exactly, so a row holding neither mark enters neither total.
int rowsMarked(const BatchReport& report, const char* mark) {
    int count = 0;
    if (report.preview) {
        for (const calc::LinhaSimulada& linha : report.preview->linhas)
            count += linha.desfecho.motivo.empty() == (std::string(mark) == "SIM") ? 1 : 0;
        return count;
    }
    dataset::ClientDataSet rows(calc::camposLinhaLote());
    rows.replaceRows(report.rows);
    for (rows.first(); !rows.eof(); rows.next())
        count += rows.asString("Calculado") == mark ? 1 : 0;
    return count;
}

} // namespace

std::vector<std::string> storesOf(const LoteOptions& options) {
    if (!options.allStores)
        return options.stores;
    std::vector<std::string> stores;
    for (const calc::Store& store : calc::kStores)
        stores.emplace_back(store.code);
    return stores;
}

std::vector<StoreRun> runStores(const LoteOptions& options, const Progress& progress) {
    std::vector<StoreRun> runs;
    const std::vector<std::string> stores = storesOf(options);
    // Every store is known before the first runs, so that a misspelt one stops nothing halfway.
    std::string names;
    for (const calc::Store& known : calc::kStores)
        names += (names.empty() ? "" : ", ") + std::string(known.code);
    // A store may be named by its code or by what lojaDoLote makes of that code; either spelling
    // passes.
    for (const std::string& store : stores)
        if (std::none_of(calc::kStores.begin(), calc::kStores.end(), [&](const calc::Store& known) {
                return known.code == store || calc::lojaDoLote(known.code) == store;
            }))
            throw BadArguments("eLojas lists no store " + store + " (stores: " + names + ")");
    for (const std::string& store : stores) {
        LoteOptions one = options;
        one.store = store;
        one.onlyStoreRows = stores.size() > 1;
        BatchReport report = runBatch(one, progress);
        // A line of another store of the command is that store's, not one that added nothing.
        std::erase_if(report.skipped, [&](const SkippedLine& line) {
            return line.why == calc::DesfechoLinhaPlanilha::OutraLoja &&
                   std::any_of(stores.begin(), stores.end(), [&](const std::string& other) {
                       return calc::lojaDoLote(other) == line.store || other == line.store;
                   });
        });
        runs.push_back({store, std::move(report)});
        // Tested after the push, so the interrupted store still has its report; the stores after
        // it get no entry.
        if (os::stopSignal() != 0)
            break;
    }
    return runs;
}

void printStoreRuns(std::ostream& out, const std::vector<StoreRun>& runs,
                    const LoteOptions& options) {
    if (!many(runs)) {
        for (const StoreRun& run : runs)
            printOne(out, run.report, options);
        return;
    }
    int written = 0;
    int notWritten = 0;
    std::vector<std::string> failed;
    for (const StoreRun& run : runs) {
        out << "== " << run.store << "\n";
        // Such a store adds nothing to the totals or to the list of failed stores.
        if (run.report.noRows) {
            out << "no rows of this store\n";
            continue;
        }
        printOne(out, run.report, options);
        written += rowsMarked(run.report, "SIM");
        notWritten += rowsMarked(run.report, "NÃO");
        if (statusOf(run.report, true) != 0)
            failed.push_back(run.store);
    }
    out << "== all stores: " << runs.size() << " stores, " << written
        << (options.dryRun ? " rows would be written, " : " rows written, ") << notWritten
        << " not";
    if (!failed.empty()) {
        out << "; not ended well:";
        for (const std::string& store : failed)
            out << " " << store;
    }
    out << "\n";
}

int exitStatus(const std::vector<StoreRun>& runs) {
    int worst = 0;
    // Statuses 0, 1 and 143 give 143: a signal outranks an error, and an error outranks a
    // completed run.
    for (const StoreRun& run : runs)
        worst = std::max(worst, statusOf(run.report, many(runs)));
    return worst;
}

} // namespace lote
