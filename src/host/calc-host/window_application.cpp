#include "window_application.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace host {
namespace {

const char* programName = "";
/// What Qt said while it started, line by line: the reason when it finds no display, else
/// shown once it has started.
std::string qtSaid;

/// "DISPLAY=:1" or "DISPLAY is empty".
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(name) + "=" + value
                                              : std::string(name) + " is empty";
}

void startMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        const std::string category = context.category != nullptr ? context.category : "";
        qtSaid += (category.empty() || category == "default" ? "" : category + ": ") +
                  message.toStdString() + "\n";
        return;
    }
    // Qt's fatal message would tell the clerk to reinstall; the first thing it said is why.
    const std::string reason = qtSaid.substr(0, qtSaid.find('\n'));
    std::fprintf(stderr, "%s: no display to show the window on (%s, %s, %s)%s%s\n", programName,
                 variable("DISPLAY").c_str(), variable("WAYLAND_DISPLAY").c_str(),
                 variable("QT_QPA_PLATFORM").c_str(), reason.empty() ? "" : ": ", reason.c_str());
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> openWindowApplication(const char* program, int& argc, char** argv) {
    programName = program;
    const QtMessageHandler previous = qInstallMessageHandler(startMessages);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    std::fputs(qtSaid.c_str(), stderr);
    qtSaid.clear();
    return application;
}

} // namespace host
