#include "qtview/embed.h"

#include "platform/ui/form.h"
#include "qtview/form_view.h"
#include "qtview/module_dialog.h"
#include "qtview/qt_application.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qtview {
namespace {

/// Closes the form when the host closes the window the form lies in.
class ParentCloseWatcher : public QObject {
public:
    explicit ParentCloseWatcher(FormView* view) : QObject(view), view_(view) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && view_->form().visible()) {
            ui::Form& form = view_->form();
            view_->dispatch([&form] { form.close(); });
        }
        return false;
    }

private:
    FormView* view_;
};

/// Activates the form again when the host's window becomes the active window after another
/// window of the application had been: not after one of the module's own dialogs, nor after
/// the clerk comes back from another program, so a message box re-reads nothing.
class ReactivationWatcher : public QObject {
public:
    explicit ReactivationWatcher(FormView* view) : QObject(view), view_(view) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
            return false;
        const auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || isModuleDialog(*window))
            return false;
        if (window != view_->window()) {
            otherWasActive_ = true;
            return false;
        }
        if (otherWasActive_ && view_->form().visible()) {
            ui::Form& form = view_->form();
            view_->dispatch([&form] { form.activate(); });
        }
        otherWasActive_ = false;
        return false;
    }

private:
    FormView* view_;
    bool otherWasActive_ = false;
};

} // namespace

FormView* embedForm(ui::Form& form, QWidget* parent) {
    useQt();
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // A click on the form's background or on a disabled control would otherwise give the
    // focus to the scroll area, out of the model's reach: the keys would go nowhere.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Made inside the scroll area: a form shown already must not open a window of its own.
    auto* view = new FormView(form, FormView::Sizing::FollowView, scroll);
    // Never smaller than what the controls cover: the window scrolls instead.
    const QRect covered = view->childrenRect();
    view->setMinimumSize(covered.right() + 1, covered.bottom() + 1);
    scroll->setWidget(view);
    QLayout* layout = parent->layout();
    if (layout == nullptr) {
        layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(scroll);
    parent->installEventFilter(new ParentCloseWatcher(view));
    new ReactivationWatcher(view);
    // The view being deleted takes its scroll area along.
    QObject::connect(view, &QObject::destroyed, scroll, &QObject::deleteLater);
    return view;
}

} // namespace qtview
