// calc-make-home [--templates DIR] [--sql FILE]... [--server HOST[/PORT]] HOME
// Makes a home folder for calc-script and the demo: dbconfig.ini and fresh copies of the
// template databases, optionally filled by SQL files run on every store database; with
// --server, dbconfig.ini gives the databases through that Firebird server.

#include "platform/os/installed_layout.h"
#include "store/home_maker.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: calc-make-home [--templates DIR] [--sql FILE]... [--server HOST[/PORT]] "
                 "HOME\n");
    return 2;
}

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
    std::string home;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--templates" || arg == "--sql" || arg == "--server") && i + 1 < argc) {
            (arg == "--sql"      ? sqlFiles.emplace_back()
             : arg == "--server" ? server
                                 : templates) = argv[++i];
        } else if (arg.starts_with("--") || !home.empty()) {
            return usage();
        } else {
            home = arg;
        }
    }
    if (home.empty())
        return usage();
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
