#pragma once

#include <QApplication>
#include <memory>

namespace host {

/// The program's QApplication. When Qt cannot open a display to draw on (no DISPLAY nor
/// WAYLAND_DISPLAY, an X server that does not answer, a platform plug-in that fails to
/// start), Qt would abort the process; this says so on standard error, as `program`, with
/// Qt's reason, and ends the process with status 1 instead. QT_QPA_PLATFORM=offscreen needs
/// no display.
std::unique_ptr<QApplication> openWindowApplication(const char* program, int& argc, char** argv);

} // namespace host
