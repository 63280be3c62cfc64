#pragma once

#include "host/shared/command_line.h"

#include <string>
#include <vector>

namespace host {

/// What calc-host was started with.
struct HostOptions {
    /// Empty: asked for at start, with the password.
    std::string user;
    /// A file whose first line is the password; the password itself never goes on the
    /// command line, where the process list would show it.
    std::string passwordFile;
    /// The folder that plays the program's (dbconfig.ini, KVLError.log ...); empty: the
    /// default of os::programFolder.
    std::string home;
    /// Empty: the LAMBRE location of dbconfig.ini in the program folder.
    std::string database;
    /// Empty: libcalculos.so beside the program, else where it is installed, else in ../lib.
    std::string library;
    /// Open the module at once.
    bool open = false;
    /// With open: save a picture of the window there once the module is shown, then quit.
    std::string grab;
};

/// calc-host's name, usage and summary.
extern const cli::Program kProgram;

/// calc-host's options, each set into `options`.
cli::CommandLine hostCommandLine(HostOptions& options);

/// The options of `arguments` (without the program's name). Throws cli::UsageError for what
/// cli::parse refuses, --password-file without --user, or --grab without --open.
HostOptions parseHostOptions(const std::vector<std::string>& arguments);

} // namespace host
