// The plug-in as a host sees it: copies of the two test hosts run from a temporary home
// folder, load the built libcalculos.so, call its exports and print what they got.

#include "support/temp_home.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace calc::test {
namespace {

struct HostRun {
    int status = -1;
    std::string output; // standard output and standard error together
};

/// Copies `host` into the home folder and runs it there with the library, the home's LAMBRE
/// database and `extra`.
HostRun runHost(const TempHome& home, const std::string& host, const std::string& extra = {}) {
    const std::string copy = home.path() + "plugin_host";
    std::filesystem::copy_file(host, copy, std::filesystem::copy_options::overwrite_existing);
    const std::string command = "'" + copy + "' '" + CALC_PLUGIN_LIBRARY + "' '" +
                                home.location("LAMBRE") + "' SYSDBA " + extra + " 2>&1";
    HostRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        run.output += buffer.data();
    run.status = pclose(pipe);
    return run;
}

bool hasLine(const HostRun& run, const std::string& line) {
    return run.output.find(line + "\n") != std::string::npos;
}

TEST(Exports, AHostWithoutSetLibOpenGetsTheAnswersAndOpensTheScreen) {
    TempHome home;
    const HostRun run = runHost(home, CALC_HOST_PLAIN);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(hasLine(run, "Description: Cálculos de Produtos")) << run.output;
    EXPECT_TRUE(hasLine(run, "Category: Cálculos")) << run.output;
    EXPECT_TRUE(hasLine(run, "SelectIcon: 1")) << run.output;
    EXPECT_TRUE(hasLine(run, "CategoryIcon: 1")) << run.output;
    EXPECT_EQ(run.output.find("SetLibOpen"), std::string::npos) << run.output;
    // Counts back where they were, the constant untouched; the odd fourth and eighth
    // arguments were never read.
    EXPECT_TRUE(hasLine(run, "counts: 1 1 -1 3")) << run.output;
    // Connecting, activating and loading the rights raised nothing.
    EXPECT_EQ(run.output.find("libcalculos"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(home.path() + "KVLError.log"));
}

TEST(Exports, AHostThatExportsSetLibOpenIsToldTheModuleIdOnce) {
    TempHome home;
    const HostRun run = runHost(home, CALC_HOST_EXPORTING);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(hasLine(run, "SetLibOpen: 42")) << run.output;
    EXPECT_EQ(run.output.find("SetLibOpen"), run.output.rfind("SetLibOpen")) << run.output;
}

TEST(Exports, AHostWindowReceivesTheScreensView) {
    TempHome home;
    const HostRun run = runHost(home, CALC_HOST_EXPORTING, "--window");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(hasLine(run, "SetLibOpen: 42")) << run.output;
    EXPECT_EQ(run.output.find("window children: 0"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("window children: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("libcalculos"), std::string::npos) << run.output;
}

} // namespace
} // namespace calc::test
