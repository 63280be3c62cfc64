#pragma once

#include "batch/linha_planilha.h"
#include "host/lote/lote_options.h"
#include "platform/dataset/row_table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lote {

/// How a batch command ended, for the exit status.
enum class Outcome {
    /// The run reached its end (a dry run: the list or the import was read).
    Completed,
    /// An error stopped the run at a row.
    Error,
    /// No row ran: the screen, the store, the list or the import failed, the list was empty,
    /// or its first row belongs to another store.
    NotRun,
    /// A stop signal ended the run between two rows.
    Stopped,
};

/// A workbook line that added nothing to the list, and why.
struct SkippedLine {
    int line = 0;
    std::int32_t code = 0;
    std::string store;
    calc::DesfechoLinhaPlanilha why = calc::DesfechoLinhaPlanilha::SemNovidades;
};

/// What calc-lote prints.
struct BatchReport {
    /// The rows, in the fields of camposLinhaLote: as the run left them or, in a dry run, as
    /// the list or the import made them; after a failed import, those it added before its
    /// error.
    dataset::RowTable rows;
    /// The import ended in an error (the list's messages hold it); nothing ran.
    bool importFailed = false;
    /// Per row, the messages the row caused.
    std::vector<std::vector<std::string>> messages;
    /// Per row, the six prices of the product after the run, where the run wrote prices.
    std::vector<std::optional<std::array<double, 6>>> prices;
    /// Per row, why its prices could not be read back after the run (the connection lost, a
    /// stop signal, the read's error); empty where they were read or not to be read.
    std::vector<std::string> unreadPrices;
    /// Messages that belong to no row: the screen's start, the store, the list, the import.
    std::vector<std::string> general;
    std::vector<SkippedLine> skipped;
    /// "calculation", "direct prices" or "settings only".
    std::string mode;
    /// The store code the list's rows must carry (LojaLote).
    std::string listStore;
    Outcome outcome = Outcome::NotRun;
    /// The position from 1 of the row whose error ended the run; 0 when none did.
    int errorRow = 0;
    /// A stop signal (SIGTERM, SIGINT) came before the command ended: between two rows
    /// (Stopped), while a row waited on the server, whose wait it cut short (Error), or
    /// before any row ran (NotRun).
    bool signalled = false;
    /// The wall-clock seconds of the row loop.
    double seconds = 0;
};

/// Hears each row start: its position from 1 and the number of rows.
using Progress = std::function<void(int position, int total)>;

/// The batch command on the main screen of `options.home` (the program folder, already set)
/// as the clerk would work it: the screen opened through CallProc on the LAMBRE location of
/// dbconfig.ini, the store picked in eLojas, "Automático", the list window filled by "Abrir"
/// (with a key in its code field when some row has a new price, as the clerk makes a list
/// carry prices) or by "Importar Excel" with the column dialog confirmed as stored, the
/// options checked, then "Executar" with the confirmation answered Yes and the result window
/// closed; a dry run closes the list window with "Fechar" instead, so no row runs. Throws
/// BadArguments for a home without a LAMBRE location or a store eLojas does not list.
BatchReport runBatch(const LoteOptions& options, const Progress& progress);

} // namespace lote
