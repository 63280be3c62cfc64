// calc-script [--home DIR] [--password-file FILE] FILE...
// Runs screen scripts headless against the real core; prints one line per failure and
// "N passed, N failed"; exits 0 only when nothing failed. The first line of the password file
// is the password of the scripts' `open USER` lines that name none (databases on a server).

#include "host/script/runner.h"
#include "host/script/session.h"
#include "platform/db/stop_signals_client.h"
#include "platform/error.h"
#include "platform/os/password_file.h"
#include "platform/os/program_folder.h"
#include "platform/os/stop_signals.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

int usage() {
    std::cerr << "usage: calc-script [--home DIR] [--password-file FILE] FILE...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    script::SessionSettings settings;
    std::string passwordFile;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--home" && i + 1 < argc)
            settings.home = argv[++i];
        else if (arg == "--password-file" && i + 1 < argc)
            passwordFile = argv[++i];
        else if (arg.starts_with("--"))
            return usage();
        else
            files.push_back(arg);
    }
    if (files.empty())
        return usage();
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
    std::cout << passed << " passed, " << failed << " failed\n";
    // Ended by a signal, as the shell counts it.
    if (os::stopSignal() != 0)
        return 128 + os::stopSignal();
    return failed == 0 ? 0 : 1;
}
