// The command lines of every program: --help and --version answered on standard output with
// status 0, also without a display; a bad option refused on standard error with the usage and
// the program's old status; calc-host without a display says so and ends with status 1. And
// the one parser they share.

#include "host/shared/command_line.h"
#include "support/texto_de_arquivo.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace host {
namespace {

namespace fs = std::filesystem;

struct Ended {
    int status = -1;
    std::string out;
    std::string err;
};

/// The built program NAME with `arguments`, in an environment of `environment` alone: no
/// display, no program folder of the caller's.
Ended run(const std::string& name, const std::string& arguments,
          const std::string& environment = "") {
    const fs::path work =
        fs::temp_directory_path() / ("command_line_test." + std::to_string(::getpid()));
    fs::create_directories(work);
    const std::string command = "env -i PATH=/usr/bin:/bin HOME='" + work.string() + "' " +
                                environment + " '" + CALC_BINARY_DIR + "/bin/" + name + "' " +
                                arguments + " >'" + (work / "out").string() + "' 2>'" +
                                (work / "err").string() + "'";
    const int status = std::system(command.c_str());
    Ended ended{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                calc::test::conteudo((work / "out").string()),
                calc::test::conteudo((work / "err").string())};
    fs::remove_all(work);
    return ended;
}

struct Program {
    const char* name;
    /// The status a bad option ends it with, as before --help existed.
    int badOptionStatus;
};

constexpr std::array<Program, 6> kPrograms{{
    {"calc-host", 1},
    {"calc-script", 2},
    {"calc-lote", 2},
    {"calc-make-home", 2},
    {"calc-make-demo-batch", 2},
    {"calc-demo", 2},
}};

TEST(CommandLine, EveryProgramAnswersHelpAndVersionAndRefusesABadOption) {
    for (const auto& [name, badOptionStatus] : kPrograms) {
        SCOPED_TRACE(name);
        const std::string usage = std::string("usage: ") + name;

        const Ended help = run(name, "--help");
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
        for (const char* listed : {"\noptions:\n", "  --help ", "  --version "})
            EXPECT_NE(help.out.find(listed), std::string::npos) << listed;
        EXPECT_EQ(help.err, "");

        const Ended version = run(name, "--version");
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, std::string(name) + " " + CALC_PROJECT_VERSION + "\n");
        EXPECT_EQ(version.err, "");

        // Answered wherever it stands, other options and all.
        EXPECT_EQ(run(name, "--terminal --home /nonexistent --help").status, 0);

        const Ended bad = run(name, "--no-such-option", "QT_QPA_PLATFORM=offscreen");
        EXPECT_EQ(bad.status, badOptionStatus);
        EXPECT_EQ(bad.out, "");
        EXPECT_NE(bad.err.find("--no-such-option"), std::string::npos) << bad.err;
        EXPECT_NE(bad.err.find(usage), std::string::npos) << bad.err;
    }
}

TEST(CommandLine, TheHostWithoutADisplaySaysSoAndEndsWithStatusOne) {
    // No display at all, and a display no server answers at.
    for (const char* environment : {"", "DISPLAY=:93", "QT_QPA_PLATFORM=xcb"}) {
        SCOPED_TRACE(environment);
        const Ended ended = run("calc-host", "--user DEMO --open", environment);
        EXPECT_EQ(ended.status, 1);
        EXPECT_NE(ended.err.find("calc-host: no display to show the window on"), std::string::npos)
            << ended.err;
        EXPECT_EQ(ended.err.find("Reinstalling"), std::string::npos) << ended.err;
    }
}

TEST(CommandLine, ReadsFlagsValuesListsAndOperandsAndRefusesTheRest) {
    const cli::Program program{"calc-test", "[--flag] [--value V] [--list L]... FILE...", ""};
    bool flag = false;
    std::string value;
    std::vector<std::string> list;
    std::vector<std::string> operands;
    const cli::CommandLine commandLine{
        program,
        {{"--flag", &flag, "", ""}, {"--value", &value, "V", ""}, {"--list", &list, "L", ""}},
        &operands};
    cli::parse(commandLine, {"a", "--list", "x", "--value", "--flag", "--list", "y", "b"});
    EXPECT_FALSE(flag) << "--flag was --value's value";
    EXPECT_EQ(value, "--flag");
    EXPECT_EQ(list, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(operands, (std::vector<std::string>{"a", "b"}));

    const std::vector<std::pair<std::vector<std::string>, std::string>> refused{
        {{"--flag", "--flag"}, "--flag is given twice"},
        {{"--value", "1", "--value", "2"}, "--value is given twice"},
        {{"--value"}, "--value needs a value"},
        {{"--value", ""}, "--value needs a value"},
        {{"--other"}, "unknown option --other"},
        {{"--password", "secret"}, "--password is refused"},
    };
    for (const auto& [arguments, why] : refused) {
        std::vector<std::string> ignored;
        try {
            cli::parse({program, commandLine.options, &ignored}, arguments);
            ADD_FAILURE() << "accepted: " << why;
        } catch (const cli::UsageError& error) {
            EXPECT_EQ(error.why().rfind(why, 0), 0u) << error.why();
            EXPECT_NE(std::string(error.what()).find("\nusage: calc-test [--flag]"),
                      std::string::npos);
        }
    }
    // A program that takes no operands.
    EXPECT_THROW(cli::parse({program, {}}, {"a"}), cli::UsageError);
    // --help as an option's value is no question for help.
    EXPECT_FALSE(cli::answeredHelpOrVersion(commandLine, {"--value", "--help"}));
}

} // namespace
} // namespace host
