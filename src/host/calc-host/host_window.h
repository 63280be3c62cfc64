#pragma once

#include "plugin_module.h"

#include <QMainWindow>
#include <cstdint>
#include <vector>

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace host {

/// The host's main window: its modules listed by category (category and description with
/// their icons), each opened in a tab of its own through CallProc, that tab's page handed
/// over as the parent window. A module the plug-in reports open (SetLibOpen) shows as open.
class HostWindow : public QMainWindow {
public:
    HostWindow(const PluginModule& module, Session session, QWidget* parent = nullptr);
    ~HostWindow() override;

    /// The window SetLibOpen reports to; null when there is none.
    static HostWindow* current();

    /// Opens the module in a new tab; returns the tab's page.
    QWidget* openModule();
    /// The plug-in reports module `id` open.
    void markOpen(std::int32_t id);
    /// True once the module has reported itself open.
    bool isOpen() const { return open_; }
    /// Closes a module's tab: its page gets a close event (the screen closes with it), then
    /// goes.
    void closeModule(int tab);

    /// The id the module gets in this host.
    static constexpr std::int32_t ModuleId = 1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const PluginModule& module_;
    Session session_;
    QTabWidget* tabs_;
    QTreeWidget* modules_;
    QTreeWidgetItem* moduleItem_ = nullptr;
    bool open_ = false;
};

/// The host's own icon of number `index` (what SelectIcon and CategoryIcon return).
QIcon hostIcon(int index);

} // namespace host
