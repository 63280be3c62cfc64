// calc-lote --home DIR --user U [--password-file F] (--store LOJA... | --all-stores)
//           (--list FILE | --workbook FILE)
//           [--no-calc] [--allow-negative] [--keep-previous] [--dry-run] [--max-change PCT]
//           [--report FILE.xlsx|FILE.csv]
// calc-lote ... --store LOJA --restore-previous (--list FILE | --last) [--dry-run]
// The batch command of the calculation screen without a window: the list or the workbook goes
// through the very same list window and run as the clerk's, the messages a row causes are
// printed beside it, the rows as a table with a summary line. Exits 0 when the run reached its
// end, 1 when an error stopped it or nothing ran, 2 on bad arguments, 128 + N when the signal
// N stopped it between two rows or cut short the wait on a server it was on.
// CALC_WAIT_BOUNDS="connect,statement,cancel" (seconds) sets the bounds of those waits.

#include "batch/lista_arquivos.h"
#include "host/lote/batch_run.h"
#include "host/lote/lote_options.h"
#include "host/lote/report_file.h"
#include "host/lote/store_runs.h"
#include "platform/db/server_attach.h"
#include "platform/db/stop_signals_client.h"
#include "platform/db/wait_bounds.h"
#include "platform/os/program_folder.h"
#include "platform/os/stop_signals.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void requireFile(const std::string& path, const std::string& what) {
    if (!fs::is_regular_file(path))
        throw lote::BadArguments(what + " " + path + " is not a file");
}

/// What the files of the options must be before the screen opens.
void checkFiles(const lote::LoteOptions& options) {
    if (!fs::is_directory(options.home))
        throw lote::BadArguments("the home " + options.home + " is not a folder");
    requireFile((fs::path(options.home) / "dbconfig.ini").string(), "the home's dbconfig.ini");
    if (!options.passwordFile.empty())
        requireFile(options.passwordFile, "the password file");
    if (!options.list.empty())
        requireFile(options.list, "the list");
    if (!options.workbook.empty()) {
        requireFile(options.workbook, "the workbook");
        // Without it the column dialog would offer header 0 and sheet 0.
        requireFile((fs::path(options.home) / "config_columns.ini").string(),
                    "the workbook's column configuration");
    }
}

/// "row N of M, R rows/s" on standard error, over itself, when that is a terminal.
lote::Progress terminalProgress() {
    if (::isatty(STDERR_FILENO) == 0)
        return {};
    return [start = std::chrono::steady_clock::now()](int position, int total) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double perSecond = seconds > 0 ? (position - 1) / seconds : 0;
        std::fprintf(stderr, "\rrow %d of %d, %.1f rows/s   ", position, total, perSecond);
        if (position == total)
            std::fprintf(stderr, "\n");
        std::fflush(stderr);
    };
}

/// The import's status ("Importando linha N", as the list window shows it while it reads the
/// workbook) on standard error, over itself, when that is a terminal; the line is cleared again
/// once the run has ended, before the report.
class ImportStatusOnTerminal {
public:
    ImportStatusOnTerminal() {
        if (::isatty(STDERR_FILENO) == 0)
            return;
        ui::Application::instance().setProcessEventsHook([this] {
            const ui::Form* lista = ui::Application::instance().findForm("TFrmLote");
            if (lista == nullptr || lista->control("lblStatus").caption().empty())
                return;
            std::fprintf(stderr, "\r%s\x1b[K", lista->control("lblStatus").caption().c_str());
            std::fflush(stderr);
            shown_ = true;
        });
    }
    ~ImportStatusOnTerminal() { ui::Application::instance().setProcessEventsHook({}); }
    ImportStatusOnTerminal(const ImportStatusOnTerminal&) = delete;
    ImportStatusOnTerminal& operator=(const ImportStatusOnTerminal&) = delete;

    void clear() {
        if (shown_)
            std::fprintf(stderr, "\r\x1b[K");
        shown_ = false;
    }

private:
    bool shown_ = false;
};

/// CALC_WAIT_BOUNDS="connect,statement,cancel" (seconds) replaces the bounds of the waits on
/// a database server.
void setWaitBoundsFromEnvironment() {
    const char* text = std::getenv("CALC_WAIT_BOUNDS");
    if (text == nullptr)
        return;
    const std::optional<db::WaitBounds> bounds = db::parseWaitBounds(text);
    if (!bounds)
        throw lote::BadArguments(std::string("CALC_WAIT_BOUNDS=") + text +
                                 " is not connect,statement,cancel in whole seconds");
    db::setWaitBounds(*bounds);
}

} // namespace

int main(int argc, char** argv) {
    os::catchStopSignals();
    db::leaveStopSignalsToProgram();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    lote::LoteOptions asked;
    if (cli::answeredHelpOrVersion(lote::loteCommandLine(asked), arguments))
        return 0;
    try {
        lote::LoteOptions options = lote::parseLoteOptions(arguments);
        checkFiles(options);
        setWaitBoundsFromEnvironment();
        os::setProgramFolder(options.home);
        if (options.last) {
            options.list = calc::caminhoCalcTemp();
            requireFile(options.list, "the last run's list");
        }
        ImportStatusOnTerminal importStatus;
        const std::vector<lote::StoreRun> runs = lote::runStores(options, terminalProgress());
        importStatus.clear();
        lote::printStoreRuns(std::cout, runs, options);
        std::cout.flush();
        if (!options.report.empty()) {
            std::vector<lote::ReportLine> lines;
            for (const lote::StoreRun& run : runs)
                for (lote::ReportLine& line : lote::reportLines(run.report))
                    lines.push_back(std::move(line));
            lote::writeReportFile(options.report, lines);
            std::cout << "report written to " << options.report << "\n";
        }
        // The client library's shutdown would wait for an attach a stop signal gave up.
        if (db::serverAttachGivenUp())
            std::_Exit(lote::exitStatus(runs));
        return lote::exitStatus(runs);
    } catch (const lote::BadArguments& error) {
        std::cerr << "calc-lote: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "calc-lote: " << error.what() << "\n";
        return 1;
    }
}
