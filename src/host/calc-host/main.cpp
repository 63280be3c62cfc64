// calc-host [--home DIR] [--user USER --password-file FILE] [--db LOCATION] [--library PATH]
//           [--open [--grab FILE.png]]   (--help, --version)
// The host application: lists its modules by category, loads libcalculos.so and opens the
// price-calculation screen in a tab through CallProc, with the user and password asked for
// at start (or given as a user and a password file) and the LAMBRE database of dbconfig.ini.

#include "host_options.h"
#include "host_window.h"
#include "login_dialog.h"
#include "platform/db/stop_signals_client.h"
#include "platform/os/installed_layout.h"
#include "platform/os/password_file.h"
#include "platform/os/program_folder.h"
#include "platform/os/stop_signals.h"
#include "plugin_module.h"
#include "qtview/qt_translations.h"
#include "stop_signal_close.h"
#include "store/database_locations.h"
#include "window_application.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

/// The LAMBRE location of dbconfig.ini in the program folder.
std::string lambreDatabase() {
    calc::DatabaseLocations locations;
    calc::readDatabaseLocations(locations);
    return locations.ofKey("LAMBRE");
}

/// The plug-in of --library, else the one this program finds by its own folder.
std::string pluginLibrary(const host::HostOptions& options) {
    if (!options.library.empty())
        return options.library;
    const auto layout = os::installedLayout();
    return host::findPluginLibrary(os::executableFolder(), layout ? layout->library : "");
}

int run(QApplication& application, const host::HostOptions& options) {
    // The plug-in keeps a program folder of its own: the environment carries the home to it.
    if (!options.home.empty())
        ::setenv(os::kHomeVariable, options.home.c_str(), 1);
    const host::PluginModule module(pluginLibrary(options));
    host::Session session;
    if (options.user.empty()) {
        const auto login = host::askLogin();
        if (!login)
            return 0;
        session.user = login->user;
        session.password = login->password;
    } else {
        session.user = options.user;
        if (!options.passwordFile.empty())
            session.password = os::readPasswordFile(options.passwordFile);
    }
    session.database = options.database.empty() ? lambreDatabase() : options.database;

    host::HostWindow window(module, std::move(session));
    host::closeOnStopSignal(window);
    window.resize(1366, 768);
    // A picture is taken at the size of the screen the module is made for.
    if (options.grab.empty())
        window.showMaximized();
    else
        window.show();
    if (!options.open)
        return application.exec();

    window.openModule();
    if (options.grab.empty())
        return application.exec();
    // Once the screen has been laid out and painted.
    QTimer::singleShot(200, &window, [&window, &options, &application] {
        const bool saved = window.grab().save(QString::fromStdString(options.grab));
        application.exit(saved && window.isOpen() ? 0 : 1);
    });
    return application.exec();
}

} // namespace

int main(int argc, char** argv) {
    // Answered before Qt looks for a display.
    host::HostOptions asked;
    if (cli::answeredHelpOrVersion(host::hostCommandLine(asked), {argv + 1, argv + argc}))
        return 0;
    const auto application = host::openWindowApplication(host::kProgram.name, argc, argv);
    // Before any window: the login dialog's buttons are Qt's.
    qtview::speakBrazilianPortuguese();
    os::catchStopSignals();
    db::leaveStopSignalsToProgram();
    // What Qt's own options (-style ...) leave.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        const int code = run(*application, host::parseHostOptions(arguments));
        // Closed by a signal: ended as the shell counts it.
        return os::stopSignal() != 0 ? 128 + os::stopSignal() : code;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "calc-host: %s\n", error.what());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
            qgetenv("QT_QPA_PLATFORM") != "offscreen")
            QMessageBox::critical(nullptr, "calc-host", QString::fromUtf8(error.what()));
        return 1;
    }
}
