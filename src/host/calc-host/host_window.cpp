/*
 * Builds the main window as a tab widget whose first tab lists the module and whose later tabs
 * hold pages given to the plug-in. Activating the module's item runs openModule, and the plug-in's
 * report comes back through HostWindow::current to markOpen. Closing one tab or the whole window
 * goes through closeModule.
 */
#include "host_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

namespace host {
namespace {

// Returns a reference so that the constructor and destructor can assign the pointer; it is null
// until a window is built.
HostWindow*& currentWindow() {
    static HostWindow* window = nullptr;
    return window;
}

} // namespace

QIcon hostIcon(int index) {
    static const QStyle::StandardPixmap icons[] = {
        QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView, QStyle::SP_DirIcon,
        QStyle::SP_ComputerIcon, QStyle::SP_DriveHDIcon};
    const int count = int(std::size(icons));
    // An index outside 0 to 4 gets entry 0, the file icon, so a number from the plug-in cannot
    // read past the array.
    return QApplication::style()->standardIcon(icons[index >= 0 && index < count ? index : 0]);
}

HostWindow::HostWindow(const PluginModule& module, Session session, QWidget* parent)
    : QMainWindow(parent), module_(module), session_(std::move(session)),
      tabs_(new QTabWidget(this)), modules_(new QTreeWidget(this)) {
    setWindowTitle("Módulos");
    modules_->setObjectName("modules");
    modules_->setColumnCount(2);
    modules_->setHeaderLabels({"Módulo", "Situação"});
    modules_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* category = new QTreeWidgetItem(modules_, {module.category()});
    category->setIcon(0, hostIcon(module.categoryIcon()));
    moduleItem_ = new QTreeWidgetItem(category, {module.description()});
    moduleItem_->setIcon(0, hostIcon(module.selectIcon()));
    modules_->expandAll();
    modules_->setCurrentItem(moduleItem_);
    connect(modules_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // The category item can be activated too and must open nothing.
        if (item == moduleItem_)
            openModule();
    });

    tabs_->setObjectName("tabs");
    tabs_->setDocumentMode(true);
    tabs_->setTabsClosable(true);
    tabs_->addTab(modules_, "Módulos");
    // Tab 0 is the module list and has to stay, so its button on the right is removed; closeModule
    // ignores that page as well.
    tabs_->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
    connect(tabs_, &QTabWidget::tabCloseRequested, this, &HostWindow::closeModule);
    setCentralWidget(tabs_);
    currentWindow() = this;
}

HostWindow::~HostWindow() {
    // Only the registered window clears the pointer, so destroying an older one leaves a newer one
    // registered.
    if (currentWindow() == this)
        currentWindow() = nullptr;
}

HostWindow* HostWindow::current() {
    return currentWindow();
}

QWidget* HostWindow::openModule() {
    auto* page = new QWidget;
    page->setObjectName("module");
    const int tab = tabs_->addTab(page, moduleItem_->icon(0), module_.description());
    tabs_->setCurrentIndex(tab);
    module_.open(module_.description(), page, ModuleId, session_);
    return page;
}

void HostWindow::markOpen(std::int32_t id) {
    if (id != ModuleId)
        return;
    open_ = true;
    moduleItem_->setText(1, "aberto");
    QFont bold = moduleItem_->font(0);
    bold.setBold(true);
    moduleItem_->setFont(0, bold);
}

void HostWindow::closeModule(int tab) {
    QWidget* page = tabs_->widget(tab);
    if (page == nullptr || page == modules_)
        return;
    // removeTab does not delete the page. It is closed while still in its tab, and deleteLater
    // waits for the event loop, so handlers still running do not lose it.
    page->close();
    tabs_->removeTab(tab);
    page->deleteLater();
}

void HostWindow::closeEvent(QCloseEvent* event) {
    // Works from the last tab down to index 1, so a removal never shifts a tab that is still to be
    // closed.
    while (tabs_->count() > 1)
        closeModule(tabs_->count() - 1);
    QMainWindow::closeEvent(event);
}

} // namespace host
