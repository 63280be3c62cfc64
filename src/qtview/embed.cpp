#include "qtview/embed.h"

#include "qtview/form_view.h"
#include "qtview/qt_application.h"

#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qtview {

FormView* embedForm(ui::Form& form, QWidget* parent) {
    useQt();
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* view = new FormView(form, FormView::Sizing::FollowView);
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
    // The view being deleted takes its scroll area along.
    QObject::connect(view, &QObject::destroyed, scroll, &QObject::deleteLater);
    return view;
}

} // namespace qtview
