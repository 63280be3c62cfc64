#include "qtview/form_view.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "qtview/control_view.h"
#include "qtview/input_blocker.h"
#include "qtview/modal_dialog.h"
#include "qtview/qt_text.h"
#include "qtview/view_factory.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

namespace qtview {

FormView::FormView(ui::Form& form, Sizing sizing, QWidget* parent)
    : QWidget(parent), form_(form), sizing_(sizing) {
    setObjectName(toQt(form.name()));
    // The narrow faces the screens were laid out for, or the nearest this machine has.
    QFont base = font();
    base.setFamilies({"Tahoma", "DejaVu Sans Condensed", "Liberation Sans Narrow", "Arial"});
    base.setPixelSize(DefaultFontPixels);
    setFont(base);
    setAutoFillBackground(true);
    // A click on the form's background leaves the focus where it is.
    setFocusPolicy(Qt::NoFocus);
    installEventFilter(this);
    for (ui::Control* control : form_.children())
        buildViews(*control, nullptr);
    for (const ui::Property property :
         {ui::Property::Caption, ui::Property::Color, ui::Property::Geometry, ui::Property::Visible,
          ui::Property::Busy})
        applyFormProperty(property);
    subscription_ = form_.subscribe([this](ui::Form&, ui::Control* control, ui::Property property) {
        formChanged(control, property);
    });
    rebuildTabChain();
    syncFocus();
    focusShown_ = form_.activeControl();
}

FormView::~FormView() {
    form_.unsubscribe(subscription_);
    // The widgets go with this widget; the views must not outlive the filter.
    viewsByWidget_.clear();
    views_.clear();
}

void FormView::buildViews(ui::Control& control, ControlView* parentView) {
    QWidget* area = parentView != nullptr && parentView->childArea() != nullptr
                        ? parentView->childArea()
                        : this;
    std::unique_ptr<ControlView> made = makeView(*this, control, parentView, area);
    ControlView* view = made.get();
    views_.emplace(&control, std::move(made));
    for (QWidget* widget : view->inputWidgets()) {
        widget->installEventFilter(this);
        viewsByWidget_[widget] = view;
    }
    view->applyAll();
    for (ui::Control* child : control.children())
        buildViews(*child, view);
}

QWidget* FormView::widgetOf(std::string_view controlName) const {
    const ui::Control* control = form_.find(controlName);
    ControlView* view = control != nullptr ? viewOf(*control) : nullptr;
    return view != nullptr ? view->widget() : nullptr;
}

ControlView* FormView::viewOf(const ui::Control& control) const {
    const auto found = views_.find(&control);
    return found != views_.end() ? found->second.get() : nullptr;
}

void FormView::formChanged(ui::Control* control, ui::Property property) {
    if (control == nullptr) {
        applyFormProperty(property);
        return;
    }
    if (ControlView* view = viewOf(*control))
        view->apply(property);
    if (property == ui::Property::TabOrder || property == ui::Property::TabStop)
        rebuildTabChain();
}

void FormView::applyFormProperty(ui::Property property) {
    switch (property) {
    case ui::Property::Caption:
        setWindowTitle(toQt(form_.caption()));
        if (sizing_ == Sizing::FollowForm && window() != this)
            window()->setWindowTitle(toQt(form_.caption()));
        break;
    case ui::Property::Color: {
        QPalette shown = palette();
        shown.setColor(QPalette::Window, fromBgr(form_.color()));
        setPalette(shown);
        break;
    }
    case ui::Property::Geometry:
        if (sizing_ == Sizing::FollowForm)
            resize(form_.geometry().width, form_.geometry().height);
        break;
    case ui::Property::Visible:
        setVisible(form_.visible());
        break;
    case ui::Property::Focus: {
        syncFocus();
        // The control the focus left and the one it reached show it (an edit its selection),
        // also where no focus event of the window system tells them.
        const ui::Control* left = focusShown_;
        focusShown_ = form_.activeControl();
        for (const ui::Control* control : {left, focusShown_})
            if (ControlView* view = control != nullptr ? viewOf(*control) : nullptr)
                view->apply(ui::Property::Focus);
        break;
    }
    case ui::Property::Busy:
        // The whole window, so that neither the form nor what lies around it (the host's
        // window) can act in the middle of the operation; the cursor tells the clerk why.
        if (form_.busy()) {
            blocker_ = std::make_unique<InputBlocker>(*window());
            setCursor(Qt::BusyCursor);
        } else {
            blocker_.reset();
            unsetCursor();
        }
        break;
    default:
        break;
    }
}

QSize FormView::sizeHint() const {
    const ui::Rect& r = form_.geometry();
    return sizing_ == Sizing::FollowForm ? QSize(r.width, r.height) : childrenRect().size();
}

void FormView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A maximised form is as large as the window it fills.
    if (sizing_ == Sizing::FollowView) {
        ui::Rect r = form_.geometry();
        r.width = width();
        r.height = height();
        form_.setGeometry(r);
    }
}

void FormView::closeEvent(QCloseEvent* event) {
    // The model decides whether and how the form closes; its Visible change hides the view.
    event->ignore();
    dispatch([this] { form_.close(); });
}

void FormView::dispatch(const std::function<void()>& event) {
    QPointer<FormView> alive(this);
    try {
        ui::Application::instance().dispatch(event);
    } catch (const std::exception& error) {
        // Only without an application-wide handler (or for a fault of the view itself): the
        // clerk still sees what went wrong.
        QMessageBox::critical(alive != nullptr ? alive->window() : nullptr,
                              toQt(ui::Application::instance().title()),
                              QString::fromUtf8(error.what()));
    }
    endFinishedModals();
    if (alive != nullptr)
        alive->syncFocus();
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    const auto found = viewsByWidget_.find(watched);
    ControlView* view = found != viewsByWidget_.end() ? found->second : nullptr;
    if (view == nullptr && watched != this)
        return false;
    // The window's own focus widget: without a window manager no window is active, and the
    // keys reach that widget all the same.
    QWidget* focus = window()->focusWidget();
    // A key goes to the model once: where it arrives first, or at the form when it comes up
    // from a widget of no control (a grid's cell editor).
    const bool firstReceiver =
        view != nullptr ? watched == focus : focus == nullptr || !viewsByWidget_.contains(focus);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The model's keys are keys, not shortcuts of the window around the form.
        auto& key = static_cast<QKeyEvent&>(*event);
        if (firstReceiver && translateKey(key).type != ModelKey::Type::None)
            key.accept();
        return false;
    }
    case QEvent::KeyPress:
        if (!firstReceiver)
            return false;
        return keyPressed(view, *watched, static_cast<QKeyEvent&>(*event));
    case QEvent::FocusIn:
        if (view != nullptr)
            focusedByClerk(*view, static_cast<QFocusEvent&>(*event).reason());
        else if (!syncingFocus_ && form_.activeControl() != nullptr)
            syncFocus();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return view != nullptr && view->mouseButton(static_cast<QMouseEvent&>(*event));
    default:
        return false;
    }
}

bool FormView::keyPressed(ControlView* view, QObject& receiver, QKeyEvent& event) {
    const ModelKey key = translateKey(event);
    if (key.type == ModelKey::Type::None)
        return false;
    const ui::Control* target = form_.activeControl();
    QPointer<FormView> alive(this);
    // Whether the model left the key to the widget too; a handler that consumed it or an
    // error on the way keeps it from the widget.
    bool wentThrough = false;
    switch (key.type) {
    case ModelKey::Type::Character:
        dispatch([this, &key, &wentThrough] { wentThrough = form_.typeChar(key.character); });
        break;
    case ModelKey::Type::Key:
        dispatch([this, &key, &wentThrough] { wentThrough = form_.key(key.virtualKey); });
        break;
    case ModelKey::Type::BackTab:
        dispatch([this] { form_.selectNext(form_.activeControl(), false); });
        break;
    case ModelKey::Type::None:
        break;
    }
    if (alive == nullptr || view == nullptr) {
        event.accept();
        return true;
    }
    // The widget moves its caret or list itself, if the key went through the model and
    // stayed on its control. It gets the key here, and the key counts as used, so that one it
    // ignores does not travel on to its parents and reach the model a second time.
    const bool stayed = target == &view->control() && form_.activeControl() == target;
    if (wentThrough && stayed && view->widgetHandlesKey(key))
        receiver.event(&event);
    event.accept();
    return true;
}

void FormView::focusedByClerk(ControlView& view, Qt::FocusReason reason) {
    if (syncingFocus_ || form_.activeControl() == &view.control())
        return;
    // The clerk's Tab never reaches Qt (the model moves the focus), so only a click or a
    // mnemonic is the clerk's; Qt's own choices (a window's first widget) give way to the
    // model's focus.
    const bool byClerk = reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
    ui::Control& control = view.control();
    if (byClerk && control.canFocus())
        dispatch([this, &control, reason] {
            if (reason == Qt::MouseFocusReason)
                form_.focusByMouse(control);
            else
                form_.focus(control);
        });
    else
        syncFocus();
}

void FormView::syncFocus() {
    const ui::Control* active = form_.activeControl();
    ControlView* view = active != nullptr ? viewOf(*active) : nullptr;
    // Without an active control the keys go to the form itself.
    QWidget* target = view != nullptr ? view->widget() : this;
    if (target == nullptr)
        return;
    const QWidget* focused = window()->focusWidget();
    if (focused == target)
        return;
    if (view != nullptr)
        for (const QWidget* widget : view->inputWidgets())
            if (widget == focused)
                return;
    syncingFocus_ = true;
    // Qt shows the focus of check boxes, radio buttons and buttons only after a keyboard
    // focus change of its own; here the model moves the focus, by the clerk's keys.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    target->setFocus(Qt::OtherFocusReason);
    syncingFocus_ = false;
}

void FormView::rebuildTabChain() {
    QWidget* previous = nullptr;
    for (const ui::Control* control : form_.tabOrderList()) {
        ControlView* view = viewOf(*control);
        if (view == nullptr || view->widget() == nullptr || !control->tabStop())
            continue;
        if (previous != nullptr)
            QWidget::setTabOrder(previous, view->widget());
        previous = view->widget();
    }
}

} // namespace qtview
