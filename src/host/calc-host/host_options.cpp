/*
 * Binds each command-line option of calc-host to a field of HostOptions and parses through that
 * table. cli::parse fills the fields, then parseHostOptions refuses the combinations the table
 * cannot express. The program's main uses the same table to answer help and version requests.
 */
#include "host_options.h"

namespace host {

// The usage text is written by hand, apart from the table below, so a new option has to be added
// to both.
const cli::Program kProgram{
    "calc-host",
    "[--home DIR] [--user USER --password-file FILE] [--db LOCATION] [--library PATH] "
    "[--open [--grab FILE.png]]",
    "The host application of the price-calculation module: loads libcalculos.so and opens\n"
    "the calculation screen in a window, as the user given or asked for at start, on the\n"
    "LAMBRE database of dbconfig.ini. Needs a display; exits 1 without one."};

cli::CommandLine hostCommandLine(HostOptions& options) {
    // The table keeps pointers into `options`, which must therefore outlive the returned
    // CommandLine.
    return {kProgram,
            {
                {"--home", &options.home, "DIR",
                 "the program folder: dbconfig.ini, config_columns.ini, KVLError.log"},
                {"--user", &options.user, "USER", "the user; asked for at start when not given"},
                {"--password-file", &options.passwordFile, "FILE",
                 "the file whose first line is the user's password"},
                {"--db", &options.database, "LOCATION",
                 "the database to open first (default: LAMBRE of dbconfig.ini)"},
                {"--library", &options.library, "PATH", "the plug-in libcalculos.so to load"},
                {"--open", &options.open, "", "open the calculation screen at once"},
                {"--grab", &options.grab, "FILE.png",
                 "with --open: save a picture of the window, then quit"},
            }};
}

HostOptions parseHostOptions(const std::vector<std::string>& arguments) {
    HostOptions options;
    cli::parse(hostCommandLine(options), arguments);
    // Checked after the whole line is parsed, so the order of the options does not matter.
    if (!options.passwordFile.empty() && options.user.empty())
        throw cli::UsageError(kProgram, "--password-file needs --user");
    if (!options.grab.empty() && !options.open)
        throw cli::UsageError(kProgram, "--grab needs --open");
    return options;
}

} // namespace host
