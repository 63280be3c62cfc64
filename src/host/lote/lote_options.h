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
    /// The store as eLojas lists it (MARUÇEDA), or as lists and workbooks write it (MARUCEDA).
    std::string store;
    /// Exactly one of the two: a list file opened as "Abrir" does, or a workbook imported.
    std::string list;
    std::string workbook;
    /// "Não calcular": prices written directly, quantities too.
    bool noCalc = false;
    /// "Permitir Lucro Negavito".
    bool allowNegative = false;
    /// "Guardar Preço Anterior" (for a workbook: the import's question answered Yes).
    bool keepPrevious = false;
    /// The list or the import only: what the run would price, nothing written to a database.
    bool dryRun = false;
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
/// unknown or repeated option, a missing value, a missing --home, --user or --store, none or
/// both of --list and --workbook, --password (refused: the process list would show it), or
/// --allow-negative with --no-calc (no row is calculated then).
LoteOptions parseLoteOptions(const std::vector<std::string>& arguments);

} // namespace lote
