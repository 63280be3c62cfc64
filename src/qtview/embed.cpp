#include "qtview/embed.h"

#include "platform/ui/form.h"
#include "qtview/form_view.h"
#include "qtview/qt_application.h"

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

} // namespace

FormView* embedForm(ui::Form& form, QWidget* parent) {
    useQt();
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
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
    // The view being deleted takes its scroll area along.
    QObject::connect(view, &QObject::destroyed, scroll, &QObject::deleteLater);
    return view;
}

} // namespace qtview
