#include "qtview/modal_dialog.h"

#include "platform/ui/form.h"
#include "qtview/form_view.h"
#include "qtview/module_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace qtview {
namespace {

/// The window of one modal form.
class ModalDialog : public QDialog {
public:
    ModalDialog(ui::Form& form, QWidget* parent)
        : QDialog(parent), form_(form),
          view_(new FormView(form, FormView::Sizing::FollowForm, this)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(view_);
        setWindowTitle(view_->windowTitle());
        markModuleDialog(*this);
    }

    ui::Form& form() const { return form_; }

protected:
    /// A modal window takes the keys as it comes up, as on Windows, also where no window
    /// manager activates new windows (a bare X server, the offscreen platform).
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        // The window is on the screen only once the show has gone through.
        QMetaObject::invokeMethod(
            this, [this] { activateWindow(); }, Qt::QueuedConnection);
    }

    /// Esc that no control took, the close button: the form decides.
    void reject() override {
        view_->dispatch([this] { form_.close(); });
    }

private:
    ui::Form& form_;
    FormView* view_;
};

std::vector<ModalDialog*>& running() {
    static std::vector<ModalDialog*> dialogs;
    return dialogs;
}

} // namespace

void runModalDialog(ui::Form& form) {
    if (form.modalResult() != ui::ModalResult::None)
        return;
    ModalDialog dialog(form, QApplication::activeWindow());
    running().push_back(&dialog);
    struct Unregister {
        ModalDialog* dialog;
        ~Unregister() { std::erase(running(), dialog); }
    } unregister{&dialog};
    dialog.exec();
    // A dialog torn down from outside counts as closed by the clerk.
    if (form.modalResult() == ui::ModalResult::None)
        form.setModalResult(ui::ModalResult::Cancel);
}

void endFinishedModals() {
    const std::vector<ModalDialog*> dialogs = running();
    for (ModalDialog* dialog : dialogs)
        if (dialog->form().modalResult() != ui::ModalResult::None && dialog->isVisible())
            dialog->done(QDialog::Accepted);
}

} // namespace qtview
