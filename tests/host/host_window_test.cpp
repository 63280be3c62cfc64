// The host with the built plug-in: its exports read through dlopen, the module list, and the
// whole program opening the screen on a database.

#include "host_window.h"
#include "plugin_module.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace host {
namespace {

TEST(PluginModule, ReadsTheExportsOfTheLibrary) {
    const PluginModule module(CALC_PLUGIN_LIBRARY);
    EXPECT_EQ(module.description(), "Cálculos de Produtos");
    EXPECT_EQ(module.category(), "Cálculos");
    EXPECT_EQ(module.selectIcon(), 1);
    EXPECT_EQ(module.categoryIcon(), 1);
}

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
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* category = list->topLevelItem(0);
    EXPECT_EQ(category->text(0), "Cálculos");
    ASSERT_EQ(category->childCount(), 1);
    EXPECT_EQ(category->child(0)->text(0), "Cálculos de Produtos");
    EXPECT_FALSE(category->child(0)->icon(0).isNull());
    EXPECT_EQ(HostWindow::current(), &window);
    window.markOpen(HostWindow::ModuleId + 1);
    EXPECT_FALSE(window.isOpen());
    window.markOpen(HostWindow::ModuleId);
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(category->child(0)->text(1), "aberto");
}

TEST(PluginModule, TheLibraryBesideTheProgramComesFirst) {
    const auto folder = std::filesystem::temp_directory_path() / "calc_host_find/bin/";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(folder.parent_path().parent_path() / "lib");
    std::ofstream(folder.parent_path().parent_path() / "lib/libcalculos.so") << "";
    EXPECT_EQ(findPluginLibrary(folder.string()),
              (folder.parent_path().parent_path() / "lib/libcalculos.so").string());
    std::ofstream(folder / "libcalculos.so") << "";
    EXPECT_EQ(findPluginLibrary(folder.string()), (folder / "libcalculos.so").string());
    std::filesystem::remove_all(folder.parent_path().parent_path());
}

/// Runs the host program copied into `home` with the plug-in beside it; its exit status.
int runHost(const calc::test::TempHome& home, const std::string& arguments) {
    const std::string program = home.path() + "calc-host";
    std::filesystem::copy_file(CALC_HOST_PROGRAM, program,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(CALC_PLUGIN_LIBRARY, home.path() + "libcalculos.so",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string command =
        "cd '" + home.path() + "' && QT_QPA_PLATFORM=offscreen ./calc-host " + arguments;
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
    EXPECT_EQ(shown.width(), 1366);
    EXPECT_FALSE(std::filesystem::exists(home.path() + "KVLError.log"));
}

TEST(CalcHost, RefusesAPasswordOnTheCommandLine) {
    calc::test::TempHome home;
    EXPECT_NE(runHost(home, "--user SYSDBA --password masterkey --open 2>/dev/null"), 0);
}

} // namespace
} // namespace host
