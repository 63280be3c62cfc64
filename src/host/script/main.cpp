// calc-script [--home DIR] FILE...
// Runs screen scripts headless against the real core; prints one line per failure and
// "N passed, N failed"; exits 0 only when nothing failed.

#include "host/script/runner.h"
#include "platform/db/stop_signals_client.h"
#include "platform/os/program_folder.h"
#include "platform/os/stop_signals.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

int usage() {
    std::cerr << "usage: calc-script [--home DIR] FILE...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string home;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--home" && i + 1 < argc)
            home = argv[++i];
        else if (arg.starts_with("--"))
            return usage();
        else
            files.push_back(arg);
    }
    if (files.empty())
        return usage();
    os::catchStopSignals();
    db::leaveStopSignalsToProgram();
    if (!home.empty())
        os::setProgramFolder(home);
    else
        home = os::programFolder();

    int passed = 0;
    int failed = 0;
    for (const auto& file : files)
        if (os::stopSignal() == 0)
            script::runScriptFile(file, home, std::cout, passed, failed);
    std::cout << passed << " passed, " << failed << " failed\n";
    // Ended by a signal, as the shell counts it.
    if (os::stopSignal() != 0)
        return 128 + os::stopSignal();
    return failed == 0 ? 0 : 1;
}
