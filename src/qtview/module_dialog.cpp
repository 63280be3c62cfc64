/*
 * Stores the mark as a dynamic property on the widget itself, so it disappears with the widget; an
 * unmarked window has no such property, which reads as false.
 */
#include "qtview/module_dialog.h"

#include <QVariant>
#include <QWidget>

namespace qtview {
namespace {

constexpr const char* kModuleDialog = "calcModuleDialog";

} // namespace

void markModuleDialog(QWidget& dialog) {
    dialog.setProperty(kModuleDialog, true);
}

bool isModuleDialog(const QWidget& window) {
    return window.property(kModuleDialog).toBool();
}

} // namespace qtview
