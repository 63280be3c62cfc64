#pragma once

#include "host/shared/command_line.h"

#include <string>
#include <vector>

namespace lote {

/// What calc-lote was started with.
struct LoteOptions {
    /// The program folder: dbconfig.ini, config_columns.ini, ListaCalculo/, KVLError.log.
    std::string home;
    std::string user;
    /// A file whose first line is the password; empty: no password (an embedded database).
    std::string passwordFile;
    /// The store as eLojas lists it (MARUÇEDA), or as lists and workbooks write it (MARUCEDA):
    /// the one a run works on (the first of `stores`).
    std::string store;
    /// Every --store, in order; with more than one, each store's rows run on its database.
    std::vector<std::string> stores;
    /// --all-stores: every store eLojas lists, in its order.
    bool allStores = false;
    /// A run of many: a list's rows of other stores are left out of this store's list.
    bool onlyStoreRows = false;
    /// Exactly one of the two: a list file opened as "Abrir" does, or a workbook imported.
    std::string list;
    std::string workbook;
    /// "Não calcular": prices written directly, quantities too.
    bool noCalc = false;
    /// "Permitir Lucro Negavito".
    bool allowNegative = false;
    /// "Guardar Preço Anterior" (for a workbook: the import's question answered Yes).
    bool keepPrevious = false;
    /// The preview: the run rehearsed and rolled back, nothing written to a database.
    bool dryRun = false;
    /// The table also written to this file: .xlsx or .csv by its extension; empty: none.
    std::string report;
    /// Undo: the prices and costs kept in Preco_Anterior written back for the list's products.
    bool restorePrevious = false;
    /// With restorePrevious: the list is ListaCalculo/CalcTemp.xml of the home, the last run's.
    bool last = false;
    /// The outlier guard: rows whose new 30-day price moves further than this % from the
    /// product's are refused; 0 turns it off. --max-change as given, read into maxChange.
    double maxChange = 50;
    std::string maxChangeText;
};

/// calc-lote's name, usage and summary.
extern const cli::Program kProgram;

/// A command line calc-lote cannot work with; its message ends with the usage.
class BadArguments : public cli::UsageError {
public:
    explicit BadArguments(const std::string& why);
};

/// calc-lote's options, each set into `options`.
cli::CommandLine loteCommandLine(LoteOptions& options);

/// The options of `arguments` (without the program's name). Throws BadArguments for an
/// unknown or repeated option (--store names one more store each time, the same one twice is
/// refused), a missing value, a missing --home, --user or --store (or --all-stores, not with
/// --store), none or
/// both of --list and --workbook, --password (refused: the process list would show it), or
/// --allow-negative with --no-calc (no row is calculated then), a --max-change that is not a
/// number from 0 up, --last without --restore-previous, --restore-previous with a workbook, with
/// an option of a run (--no-calc, --allow-negative, --keep-previous, --max-change) or with none
/// or both of --list and --last, --report with --restore-previous or with a name not ending in
/// .xlsx or .csv.
LoteOptions parseLoteOptions(const std::vector<std::string>& arguments);

} // namespace lote
