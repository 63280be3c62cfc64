// calc-script [--home DIR] [--password-file FILE] [--no-summary] FILE...
// Runs screen scripts headless against the real core; prints one line per failure and
// "N passed, N failed" (not with --no-summary: the demonstration ends on what it shows);
// exits 0 only when nothing failed. The first line of the password file
// is the password of the scripts' `open USER` lines that name none (databases on a server).

#include "host/script/runner.h"
#include "host/script/session.h"
#include "host/shared/command_line.h"
#include "platform/db/stop_signals_client.h"
#include "platform/error.h"
#include "platform/os/password_file.h"
#include "platform/os/program_folder.h"
#include "platform/os/stop_signals.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

const cli::Program kProgram{
    "calc-script", "[--home DIR] [--password-file FILE] [--no-summary] FILE...",
    "Runs screen scripts headless on the real screens and databases: prints one line per\n"
    "failed expectation and \"N passed, N failed\"; exits 0 only when nothing failed."};

} // namespace

int main(int argc, char** argv) {
    script::SessionSettings settings;
    std::string passwordFile;
    bool noSummary = false;
    std::vector<std::string> files;
    const cli::CommandLine commandLine{
        kProgram,
        {
            {"--home", &settings.home, "DIR",
             "the program folder: dbconfig.ini and the databases of the scripts"},
            {"--password-file", &passwordFile, "FILE",
             "the password of the scripts' \"open USER\" lines that name none"},
            {"--no-summary", &noSummary, "",
             "leave out the \"N passed, N failed\" line (the exit status still tells)"},
        },
        &files};
    const auto ended = cli::readCommandLine(commandLine, {argv + 1, argv + argc}, [&files] {
        if (files.empty())
            throw cli::UsageError(kProgram, "no script file given");
    });
    if (ended)
        return *ended;
    os::catchStopSignals();
    db::leaveStopSignalsToProgram();
    if (!settings.home.empty())
        os::setProgramFolder(settings.home);
    else
        settings.home = os::programFolder();
    if (!passwordFile.empty()) {
        try {
            settings.password = os::readPasswordFile(passwordFile);
        } catch (const platform::Error& error) {
            std::cerr << "calc-script: " << error.what() << "\n";
            return 2;
        }
    }

    int passed = 0;
    int failed = 0;
    for (const auto& file : files)
        if (os::stopSignal() == 0)
            script::runScriptFile(file, settings, std::cout, passed, failed);
    if (!noSummary)
        std::cout << passed << " passed, " << failed << " failed\n";
    // Ended by a signal, as the shell counts it.
    if (os::stopSignal() != 0)
        return 128 + os::stopSignal();
    return failed == 0 ? 0 : 1;
}
