#pragma once

class QWidget;

namespace qtview {

/// Marks `dialog` as one the module itself opens over its windows (a message, input or file
/// box, a modal form), so that coming back from it is no new activation of the window below.
void markModuleDialog(QWidget& dialog);

/// True when `window` was marked by markModuleDialog.
bool isModuleDialog(const QWidget& window);

} // namespace qtview
