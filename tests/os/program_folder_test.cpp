/*
 * Checks how the program finds its folder and where its beeps go. A folder set by the host wins
 * over the environment variable, which wins over the executable's folder; an empty text in either
 * counts as not set. These settings outlive a test, so each test puts them back before it ends.
 */
#include "platform/os/beep.h"
#include "platform/os/installed_layout.h"
#include "platform/os/program_folder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

TEST(ProgramFolder, IsTheExecutablesFolderUnlessTheHostSetsOne) {
    const std::string own = std::filesystem::canonical("/proc/self/exe").parent_path().string();
    EXPECT_EQ(os::programFolder(), own + "/");

    os::setProgramFolder("/tmp/home");
    EXPECT_EQ(os::programFolder(), "/tmp/home/");
    os::setProgramFolder("/tmp/other/");
    // The result ends in exactly one slash, whether or not the given folder had one, so callers
    // can append a file name directly.
    EXPECT_EQ(os::programFolder() + "dbconfig.ini", "/tmp/other/dbconfig.ini");
    os::setProgramFolder("");
    EXPECT_EQ(os::programFolder(), own + "/");
}

TEST(ProgramFolder, TheEnvironmentsHomeComesBeforeTheExecutablesFolder) {
    const std::string own = std::filesystem::canonical("/proc/self/exe").parent_path().string();
    ::setenv(os::kHomeVariable, "/tmp/env-home", 1);
    EXPECT_EQ(os::programFolder(), "/tmp/env-home/");
    os::setProgramFolder("/tmp/chosen");
    EXPECT_EQ(os::programFolder(), "/tmp/chosen/");
    os::setProgramFolder("");
    ::setenv(os::kHomeVariable, "", 1);
    EXPECT_EQ(os::programFolder(), own + "/");
    ::unsetenv(os::kHomeVariable);
    EXPECT_EQ(os::executableFolder(), own + "/");
    // The build tree has no share/calculos/ beside bin/: not an installed program.
    EXPECT_FALSE(os::installedLayout().has_value());
}

TEST(Beep, GoesToTheHandlerWhenOneIsSet) {
    std::vector<os::BeepSound> heard;
    os::setBeepHandler([&](os::BeepSound sound) { heard.push_back(sound); });
    os::beep();
    os::beep(os::BeepSound::Asterisk);
    // The handler refers to the local `heard`, so it must be removed before this test returns.
    os::setBeepHandler(nullptr);
    os::beep(); // back to the terminal bell: not heard here
    EXPECT_EQ(heard, (std::vector{os::BeepSound::Plain, os::BeepSound::Asterisk}));
}
