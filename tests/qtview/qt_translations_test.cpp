// Qt's own texts in Brazilian Portuguese whatever the system's locale: the module's open-file
// dialog, a message box's standard buttons, the calendar and an edit's context menu, read
// from the widgets as the clerk sees them.

#include "platform/ui/dialogs.h"
#include "qtview/qt_application.h"
#include "qtview/qt_dialogs.h"
#include "qtview/qt_translations.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

namespace qtview::test {
namespace {

using Texts = std::vector<std::string>;

Texts sorted(QStringList texts) {
    texts.sort();
    Texts sorted;
    for (const QString& text : texts)
        sorted.push_back(text.toStdString());
    return sorted;
}

/// "name=text" of the visible widgets of `Widget` in `parent`: `text` their text or tool tip.
template <class Widget>
Texts textsOf(const QWidget& parent, QString (Widget::*text)() const = &Widget::text) {
    QStringList texts;
    for (const Widget* widget : parent.findChildren<Widget*>())
        if (widget->isVisibleTo(&parent))
            texts << widget->objectName() + "=" + (widget->*text)();
    return sorted(texts);
}

class QtTranslations : public ::testing::Test {
protected:
    QtTranslations() {
        // As the plug-in does; the host asks too, before it shows any window.
        useQt();
        EXPECT_TRUE(speakBrazilianPortuguese());
    }
};

TEST_F(QtTranslations, TheOpenFileDialogSpeaksPortuguese) {
    Texts labels;
    Texts buttons;
    Texts toolTips;
    QStringList types;
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("ListaCalculo"));
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(dynamic_cast<QFileDialog*>(shown), nullptr);
        labels = textsOf<QLabel>(*shown);
        buttons = textsOf<QPushButton>(*shown->findChild<QDialogButtonBox*>());
        toolTips = textsOf<QToolButton>(*shown, &QWidget::toolTip);
        // The folder's listing comes in a thread: waited for.
        const auto* list = shown->findChild<QTreeView*>("treeView");
        ASSERT_NE(list, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount(list->rootIndex()) == 1, 5000);
        types << list->model()->index(0, 2, list->rootIndex()).data().toString();
        static_cast<QDialog*>(shown)->reject();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.openFile({.title = "Abrir",
                                .filter = "XML|*.xml",
                                .initialFolder = folder.path().toStdString()}),
              std::nullopt);
    EXPECT_EQ(labels, (Texts{"fileNameLabel=&Nome do arquivo:", "fileTypeLabel=Arquivos do tipo:",
                             "lookInLabel=Procurar em:"}));
    EXPECT_EQ(buttons, (Texts{"=&Abrir", "=Cancelar"}));
    // The file types of the list, which Qt 6 asks for under another context than the
    // catalogue's.
    EXPECT_EQ(sorted(types), (Texts{"Pasta"}));
    for (const std::string& toolTip : toolTips)
        for (const char* english : {"Back", "Forward", "Parent", "Create", "View"})
            EXPECT_EQ(toolTip.find(english, toolTip.find('=')), std::string::npos) << toolTip;
    EXPECT_FALSE(toolTips.empty());
}

TEST_F(QtTranslations, MessageBoxButtonsCalendarAndContextMenuSpeakPortuguese) {
    QMessageBox box(QMessageBox::Question, "Cálculos", "Gravar?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok |
                        QMessageBox::Close | QMessageBox::Save);
    QStringList buttons;
    for (const QAbstractButton* button : box.buttons())
        buttons << button->text();
    EXPECT_EQ(sorted(buttons), (Texts{"&Não", "&Sim", "Cancelar", "Fechar", "OK", "Salvar"}));

    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2027, 1, 3));
    const auto* month = calendar.findChild<QToolButton*>("qt_calendar_monthbutton");
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text().toStdString(), "janeiro");

    QLineEdit edit("1.549,00");
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            actions << action->text().section('\t', 0, 0);
    EXPECT_EQ(sorted(actions), (Texts{"&Copiar", "&Desfazer", "&Refazer", "C&olar", "Excluir",
                                      "Recor&tar", "Selecionar tudo"}));
}

} // namespace
} // namespace qtview::test
