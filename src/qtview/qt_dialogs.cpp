/*
 * Shows the module's message, input, file and form dialogs through Qt and turns what the clerk did
 * back into the model's answers. Each QtDialogs method first notes the window it comes up over,
 * runs its dialog's modal loop to the end, and gives that window the activation back on return.
 * The message, input and file boxes are also marked as module dialogs before they run. The helpers
 * above the methods translate enumerations, labels, line breaks and file filters between the
 * model's Windows conventions and Qt's.
 */
#include "qtview/qt_dialogs.h"

#include "qtview/modal_dialog.h"
#include "qtview/module_dialog.h"
#include "qtview/qt_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <map>

namespace qtview {
namespace {

QMessageBox::Icon iconOf(ui::MessageType type) {
    switch (type) {
    case ui::MessageType::Information:
        return QMessageBox::Information;
    case ui::MessageType::Warning:
        return QMessageBox::Warning;
    case ui::MessageType::Error:
        return QMessageBox::Critical;
    case ui::MessageType::Confirmation:
        return QMessageBox::Question;
    case ui::MessageType::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The order matters beyond the layout: the first answer is the default button when the message
// names none, so the list must never be empty.
std::vector<ui::Answer> answersOf(ui::MessageButtons buttons) {
    switch (buttons) {
    case ui::MessageButtons::Ok:
        return {ui::Answer::Ok};
    case ui::MessageButtons::OkCancel:
        return {ui::Answer::Ok, ui::Answer::Cancel};
    case ui::MessageButtons::YesNo:
        return {ui::Answer::Yes, ui::Answer::No};
    case ui::MessageButtons::YesNoCancel:
        return {ui::Answer::Yes, ui::Answer::No, ui::Answer::Cancel};
    }
    // Reached only by a value outside the enumeration; one OK button still lets the clerk close
    // the box.
    return {ui::Answer::Ok};
}

QString labelOf(ui::Answer answer) {
    switch (answer) {
    case ui::Answer::Ok:
        return "OK";
    case ui::Answer::Cancel:
        return "Cancelar";
    case ui::Answer::Yes:
        return "&Sim";
    case ui::Answer::No:
        return "&Não";
    }
    return "OK";
}

QMessageBox::ButtonRole roleOf(ui::Answer answer) {
    switch (answer) {
    case ui::Answer::Ok:
        return QMessageBox::AcceptRole;
    case ui::Answer::Yes:
        return QMessageBox::YesRole;
    case ui::Answer::No:
        return QMessageBox::NoRole;
    case ui::Answer::Cancel:
        break;
    }
    return QMessageBox::RejectRole;
}

/// Esc answers Cancel, else No, else OK, as the platform's message dialogs do.
ui::Answer escapeAnswer(const std::vector<ui::Answer>& answers) {
    // The order of this list is the priority: Yes/No/Cancel gives Cancel, Yes/No gives No, and a
    // lone OK gives OK.
    for (const ui::Answer wanted : {ui::Answer::Cancel, ui::Answer::No, ui::Answer::Ok})
        if (std::find(answers.begin(), answers.end(), wanted) != answers.end())
            return wanted;
    return answers.front();
}

// An open modal dialog goes before the active window, so that a box raised from a modal form lies
// over that form and not over a window it blocks.
QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

/// Gives the activation back to the window a dialog came up over once it is gone, as the
/// owner window of a Windows dialog gets it back.
class ReturnActivation {
public:
    explicit ReturnActivation(QWidget* owner) : owner_(owner) {}
    ~ReturnActivation() {
        // The owner may be destroyed or hidden while the dialog runs; the QPointer is null in the
        // first case, and a hidden window is left alone.
        if (owner_ != nullptr && owner_->isVisible())
            owner_->activateWindow();
    }
    // Not copyable, since a second copy would activate the owner twice.
    ReturnActivation(const ReturnActivation&) = delete;
    ReturnActivation& operator=(const ReturnActivation&) = delete;

private:
    QPointer<QWidget> owner_;
};

} // namespace

QString messageText(const std::string& text) {
    QString shown = toQt(text);
    // The pair has to go first: replacing "\r" alone at the start would turn "\r\n" into two line
    // breaks.
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

QString qtFileFilter(const std::string& windowsFilter) {
    const QStringList parts = toQt(windowsFilter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // A filter with no pattern ("*.xlsx||*.xls") shows every file, as on Windows.
        if (patterns.trimmed().isEmpty())
            patterns = "*";
        // simplified() trims the patterns and reduces runs of blanks to one, so "*.xls; *.xlsx"
        // also ends up as "*.xls *.xlsx".
        filters.push_back(parts[i] + " (" + patterns.simplified() + ")");
    }
    return filters.isEmpty() ? QString("(*)") : filters.join(";;");
}

ui::Answer QtDialogs::message(const ui::Message& message) {
    // Declared before the box and therefore destroyed after it: the owner is noted before the
    // dialog opens and activated once it is gone. The other dialogs here depend on the same order.
    const ReturnActivation back(dialogParent());
    QMessageBox box(iconOf(message.type), toQt(message.caption), messageText(message.text),
                    QMessageBox::NoButton, dialogParent());
    markModuleDialog(box);
    const std::vector<ui::Answer> answers = answersOf(message.buttons);
    std::map<QAbstractButton*, ui::Answer> answerOf;
    for (const ui::Answer answer : answers) {
        QPushButton* button = box.addButton(labelOf(answer), roleOf(answer));
        // Named after the answer and not the Portuguese label, so the name does not change with
        // the wording on the button.
        button->setObjectName(toQt(std::string(ui::answerName(answer))));
        answerOf[button] = answer;
        if (answer == message.defaultAnswer.value_or(answers.front()))
            box.setDefaultButton(button);
        // For a lone OK the same button is both the default and the escape button.
        if (answer == escapeAnswer(answers))
            box.setEscapeButton(button);
    }
    box.exec();
    // clickedButton() can be null when the box ends without a click; the lookup then finds nothing
    // and the result is the same answer Esc gives.
    const auto chosen = answerOf.find(box.clickedButton());
    return chosen != answerOf.end() ? chosen->second : escapeAnswer(answers);
}

std::optional<std::string> QtDialogs::input(const ui::InputRequest& request) {
    const ReturnActivation back(dialogParent());
    QInputDialog box(dialogParent());
    markModuleDialog(box);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(toQt(request.caption));
    box.setLabelText(toQt(request.prompt));
    box.setTextValue(toQt(request.defaultText));
    box.setOkButtonText("OK");
    box.setCancelButtonText("Cancelar");
    // Cancelling gives nullopt, which differs from accepting an empty text: that comes back as an
    // empty string.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQt(box.textValue());
}

std::optional<std::string> QtDialogs::openFile(const ui::FileRequest& request) {
    const ReturnActivation back(dialogParent());
    QFileDialog box(dialogParent(), toQt(request.title), toQt(request.initialFolder),
                    qtFileFilter(request.filter));
    markModuleDialog(box);
    box.setFileMode(QFileDialog::ExistingFile);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt draws the dialog itself, so the widget marked above is the window that really comes up.
    box.setOption(QFileDialog::DontUseNativeDialog);
    if (!request.defaultExtension.empty())
        box.setDefaultSuffix(toQt(request.defaultExtension));
    if (!request.fileName.empty())
        box.selectFile(toQt(request.fileName));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return fromQt(box.selectedFiles().front());
}

void QtDialogs::runModal(ui::Form& form) {
    // The form's modal result is not passed on here; the caller finds it in the form.
    const ReturnActivation back(dialogParent());
    runModalDialog(form);
}

} // namespace qtview
