// calc-make-home [--templates DIR] [--sql FILE]... [--server HOST[/PORT]] HOME
// Makes a home folder for calc-script and the demo: dbconfig.ini and fresh copies of the
// template databases, optionally filled by SQL files run on every store database; with
// --server, dbconfig.ini gives the databases through that Firebird server.

#include "host/shared/command_line.h"
#include "platform/os/installed_layout.h"
#include "store/home_maker.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const cli::Program kProgram{
    "calc-make-home", "[--templates DIR] [--sql FILE]... [--server HOST[/PORT]] HOME",
    "Makes the program folder HOME: dbconfig.ini and fresh copies of the template store and\n"
    "support databases, filled by the SQL files; with --server, dbconfig.ini gives the\n"
    "databases through that Firebird server."};

/// An installed program's templates lie in its library folder; the build puts them in data/
/// beside bin/.
std::string defaultTemplates() {
    if (const auto layout = os::installedLayout())
        return layout->library + "templates";
    return (std::filesystem::path(os::executableFolder()).parent_path().parent_path() / "data")
        .string();
}

} // namespace

int main(int argc, char** argv) {
    std::string templates;
    std::vector<std::string> sqlFiles;
    std::string server;
    std::vector<std::string> homes;
    const cli::CommandLine commandLine{
        kProgram,
        {
            {"--templates", &templates, "DIR",
             "the template databases loja.fdb and suporte.fdb (default: the installed ones)"},
            {"--sql", &sqlFiles, "FILE", "an SQL file run on every store database (repeatable)"},
            {"--server", &server, "HOST[/PORT]", "the Firebird server that holds the databases"},
        },
        &homes};
    const auto ended = cli::readCommandLine(commandLine, {argv + 1, argv + argc}, [&homes] {
        if (homes.size() != 1)
            throw cli::UsageError(kProgram, "give one HOME folder");
    });
    if (ended)
        return *ended;
    const std::string& home = homes.front();
    try {
        if (templates.empty())
            templates = defaultTemplates();
        calc::makeHome(templates, home, sqlFiles, server);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "calc-make-home: %s\n", error.what());
        return 1;
    }
    return 0;
}
