// The host with the built plug-in: its exports read through dlopen, the module list, and the
// whole program opening the screen on a database.

#include "host_window.h"
#include "plugin_module.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <QTreeWidget>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace host {
namespace {

TEST(PluginModule, ReadsTheExportsOfTheLibrary) {
    const PluginModule module(CALC_PLUGIN_LIBRARY);
    EXPECT_EQ(module.description(), "Cálculos de Produtos");
    EXPECT_EQ(module.category(), "Cálculos");
    EXPECT_EQ(module.selectIcon(), 1);
    EXPECT_EQ(module.categoryIcon(), 1);
}

// The constructor throws when loading fails, and the message has to carry the path that was tried.
// FAIL is reached only if no exception came.
TEST(PluginModule, ALibraryThatCannotBeLoadedSaysWhy) {
    try {
        PluginModule module("/nonexistent/libcalculos.so");
        FAIL() << "loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/libcalculos.so"), std::string::npos);
    }
}

TEST(HostWindow, ListsTheModuleUnderItsCategoryAndMarksItOpen) {
    const PluginModule module(CALC_PLUGIN_LIBRARY);
    HostWindow window(module, {});
    auto* list = window.findChild<QTreeWidget*>("modules");
    ASSERT_NE(list, nullptr);
    // Exactly one category with one child: the window takes a single module and builds the tree
    // from its exports.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* category = list->topLevelItem(0);
    EXPECT_EQ(category->text(0), "Cálculos");
    ASSERT_EQ(category->childCount(), 1);
    EXPECT_EQ(category->child(0)->text(0), "Cálculos de Produtos");
    EXPECT_FALSE(category->child(0)->icon(0).isNull());
    EXPECT_EQ(HostWindow::current(), &window);
    // An id other than the module's own must leave the window as it was; only the second call,
    // with ModuleId, turns isOpen true and fills the status column.
    window.markOpen(HostWindow::ModuleId + 1);
    EXPECT_FALSE(window.isOpen());
    window.markOpen(HostWindow::ModuleId);
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(category->child(0)->text(1), "aberto");
}

// The files are created from the lowest priority to the highest, so each new one must displace the
// answer before it: first the lib folder next to bin, then the installed folder, then the
// program's own folder.
TEST(PluginModule, TheLibraryBesideTheProgramComesFirstThenTheInstalledOne) {
    const auto top = std::filesystem::temp_directory_path() / "calc_host_find";
    const auto folder = top / "bin/";
    const auto installed = top / "lib/arch/calculos";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(installed);
    // With no library anywhere the answer is still a path, the one beside the program, so a later
    // load error names that place.
    EXPECT_EQ(findPluginLibrary(folder.string(), installed.string()),
              (folder / "libcalculos.so").string());
    // An empty file is enough, since the search only picks a path and loads nothing.
    std::ofstream(top / "lib/libcalculos.so") << "";
    EXPECT_EQ(findPluginLibrary(folder.string(), installed.string()),
              (top / "lib/libcalculos.so").string());
    std::ofstream(installed / "libcalculos.so") << "";
    EXPECT_EQ(findPluginLibrary(folder.string(), installed.string()),
              (installed / "libcalculos.so").string());
    // Without the installed folder the same tree gives the lib path again, which shows that this
    // candidate is derived from the program's folder and not from the second argument.
    EXPECT_EQ(findPluginLibrary(folder.string()), (top / "lib/libcalculos.so").string());
    std::ofstream(folder / "libcalculos.so") << "";
    EXPECT_EQ(findPluginLibrary(folder.string(), installed.string()),
              (folder / "libcalculos.so").string());
    std::filesystem::remove_all(top);
}

/// Runs the host program copied into `home` with the plug-in beside it; its exit status.
int runHost(const calc::test::TempHome& home, const std::string& arguments) {
    const std::string program = home.path() + "calc-host";
    std::filesystem::copy_file(CALC_HOST_PROGRAM, program,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(CALC_PLUGIN_LIBRARY, home.path() + "libcalculos.so",
                               std::filesystem::copy_options::overwrite_existing);
    // The cd makes the home the working directory, and the offscreen platform lets Qt run without
    // a display. The arguments are pasted into a shell line as they stand, so callers quote their
    // paths and may add redirections.
    const std::string command =
        "cd '" + home.path() + "' && QT_QPA_PLATFORM=offscreen ./calc-host " + arguments;
    // This is the status as std::system returns it, not a decoded exit code: compare it with zero
    // only.
    return std::system(command.c_str());
}

TEST(CalcHost, OpensTheScreenOnTheLambreDatabaseAndIsToldItIsOpen) {
    calc::test::TempHome home;
    const std::string password = home.path() + "senha";
    std::ofstream(password) << "masterkey\n";
    const std::string picture = home.path() + "host.png";
    // The exit status is 0 only when SetLibOpen reached the window and the picture was saved.
    EXPECT_EQ(runHost(home, "--user SYSDBA --password-file '" + password + "' --open --grab '" +
                                picture + "'"),
              0);
    const QImage shown(QString::fromStdString(picture));
    // A picture that is missing or unreadable loads as a null image of width 0, so this also
    // proves that the file was written.
    EXPECT_EQ(shown.width(), 1366);
    // The log appears when an error is recorded, so its absence means the screen opened without
    // one.
    EXPECT_FALSE(std::filesystem::exists(home.path() + "KVLError.log"));
}

TEST(CalcHost, RefusesAPasswordOnTheCommandLine) {
    calc::test::TempHome home;
    EXPECT_NE(runHost(home, "--user SYSDBA --password masterkey --open 2>/dev/null"), 0);
}

/// The whole file, empty when it is missing.
std::string fileText(const std::string& path) {
    // A missing file leaves the stream without data, and the text stays empty; the polling loop
    // below relies on this while the log does not exist yet.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(CalcHost, GivesItsHomeToThePlugIn) {
    calc::test::TempHome home;
    // The plug-in reads the support database from its own dbconfig.ini at activation: a missing
    // one there is logged in its own program folder.
    const std::string missing = home.path() + "missing.fdb";
    std::string config = fileText(home.path() + "dbconfig.ini");
    const auto line = config.find("SUPORTE=");
    ASSERT_NE(line, std::string::npos);
    // Replaces the line up to its line break, which stays. If SUPORTE were the last line without a
    // break, the count would be huge and replace would stop at the end of the text.
    config.replace(line, config.find('\n', line) - line, "SUPORTE=" + missing);
    std::ofstream(home.path() + "dbconfig.ini") << config;

    // The host runs from the build tree, not from the home; the error box would wait forever.
    const pid_t host = ::fork();
    ASSERT_GE(host, 0);
    // The child only sets its environment and becomes the host program. If exec fails it leaves
    // through _exit, so the copied test process runs neither the destructor of the home nor the
    // rest of the tests.
    if (host == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::freopen("/dev/null", "w", stderr);
        ::execl(CALC_HOST_PROGRAM, "calc-host", "--home", home.path().c_str(), "--user", "SYSDBA",
                "--open", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const std::string log = home.path() + "KVLError.log";
    // The wait ends at the first of three events: the log names the missing database, 60 seconds
    // pass, or the host ends by itself (waitpid with WNOHANG gives 0 only while it is still
    // running).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (fileText(log).find(missing) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline && ::waitpid(host, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(host, SIGKILL);
    ::waitpid(host, nullptr, 0);
    // The log is read again rather than trusting the reason the loop ended: a host that wrote the
    // line and then quit passes too.
    EXPECT_NE(fileText(log).find(missing), std::string::npos);
}

} // namespace
} // namespace host
