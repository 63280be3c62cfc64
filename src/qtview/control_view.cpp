/*
 * Keeps one widget in step with one model control and turns left-button clicks into model clicks.
 * State flows in through applyAll once and then through apply for each changed property, which
 * writes the common ones and passes every property on to the subclass. The clerk's actions flow
 * out through dispatch to the form view. The widget may be absent or already deleted, so the entry
 * points check for null before they use it.
 */
#include "qtview/control_view.h"

#include "platform/ui/control.h"
#include "qtview/form_view.h"
#include "qtview/qt_text.h"
#include "qtview/widget_style.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace qtview {

ControlView::ControlView(FormView& owner, ui::Control& control, QWidget* widget)
    : owner_(owner), control_(control), widget_(widget) {
    if (widget_ != nullptr)
        widget_->setObjectName(toQt(control.name()));
}

ControlView::~ControlView() = default;

std::vector<QWidget*> ControlView::inputWidgets() const {
    if (widget_ == nullptr)
        return {};
    return {widget_.data()};
}

// Calls the pure virtual ownProperties and applyOwn, so it cannot run in the constructor;
// FormView::buildViews calls it once the view is complete.
void ControlView::applyAll() {
    using ui::Property;
    for (const Property property :
         {Property::Geometry, Property::Enabled, Property::Visible, Property::TabStop,
          Property::Color, Property::Font, Property::Hint})
        apply(property);
    for (const Property property : ownProperties())
        apply(property);
}

void ControlView::apply(ui::Property property) {
    // A count, not a flag, because calls nest: disabling a focused date line makes it lose the
    // focus, and its callback calls apply again. The count then goes 1, 2, 1, 0, and applying()
    // stays true until the outer call ends. Done also lowers it when something throws.
    ++applying_;
    struct Done {
        int& count;
        ~Done() { --count; }
    } done{applying_};
    if (widget_ != nullptr) {
        switch (property) {
        case ui::Property::Geometry: {
            const ui::Rect& r = control_.geometry();
            widget_->setGeometry(r.left, r.top, r.width, r.height);
            break;
        }
        case ui::Property::Enabled:
            widget_->setEnabled(control_.enabled());
            applyColors();
            break;
        case ui::Property::Visible:
            widget_->setVisible(control_.visible());
            break;
        // The first match decides: a control without a window, or a container, takes no focus; a
        // tab stop takes it by Tab or click; the rest by click only.
        case ui::Property::TabStop:
            // Containers are windows, but a click on one leaves the focus where it is.
            widget_->setFocusPolicy(!control_.isWindowed() || control_.isContainer() ? Qt::NoFocus
                                    : control_.tabStop() ? Qt::StrongFocus
                                                         : Qt::ClickFocus);
            break;
        case ui::Property::Color:
        case ui::Property::FontColor:
            applyColors();
            break;
        case ui::Property::Font:
            applyFont();
            break;
        case ui::Property::Hint:
            widget_->setToolTip(toQt(control_.hint()));
            break;
        default:
            break;
        }
    }
    // Runs for the common properties too, and without a widget, so an override has to pass over
    // what it does not show.
    applyOwn(property);
}

bool ControlView::paintsBackground() const {
    return !usesParentColor(control_);
}

void ControlView::applyColors() {
    // A check box or radio button keeps its white square and black mark, whatever colours
    // its caption has, as Windows draws them.
    const bool box =
        control_.kind() == ui::Kind::CheckBox || control_.kind() == ui::Kind::RadioButton;
    // Starting from the widget's present palette keeps the roles not set below, the Disabled text
    // colours among them.
    QPalette palette = widget_->palette();
    const QColor background = fromBgr(backgroundColor(control_));
    const QColor text = fromBgr(control_.fontColor());
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    // Disabled text stays in the platform's grey, as Windows draws it.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, text);
    // Has to follow the loops above, which have just given Base and Text the caption's colours.
    if (box) {
        palette.setColor(QPalette::Base, fromBgr(ui::colors::White));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::Text, fromBgr(ui::colors::Black));
    }
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(paintsBackground());
}

void ControlView::applyFont() {
    // Only what the control sets; the rest comes from its parent, as with ParentFont.
    QFont font;
    // A size of 0 leaves the pixel size unset, so a bold control without a size of its own
    // inherits the parent's size. The fresh QFont also drops a size set earlier.
    if (control_.fontSize() > 0)
        font.setPixelSize(control_.fontSize());
    if (control_.fontBold())
        font.setBold(true);
    widget_->setFont(font);
}

bool ControlView::widgetHandlesKey(const ModelKey&) const {
    return false;
}

bool ControlView::mouseButton(QMouseEvent& event) {
    if (!clicksOnRelease() || event.button() != Qt::LeftButton)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(widget_.data());
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Qt sends a quick second press as a double click, so treating both alike gives two clicks
        // for two presses. A control that takes no input still swallows the press but never
        // becomes pressed, so its release clicks nothing.
        pressed_ = control_.acceptsInput();
        // The button never sees the press itself, so its sunken look has to be set here and undone
        // on release.
        if (pressed_ && button != nullptr)
            button->setDown(true);
        return true;
    case QEvent::MouseButtonRelease: {
        if (!pressed_)
            return true;
        pressed_ = false;
        if (button != nullptr)
            button->setDown(false);
        // Releasing outside the widget cancels the click. pressed_ is cleared by now and nothing
        // of the view is used after the dispatch, whatever the click's handlers do.
        if (widget_->rect().contains(event.position().toPoint())) {
            ui::Control& clicked = control_;
            dispatch([&clicked] { clicked.clerkClick(); });
        }
        return true;
    }
    default:
        return false;
    }
}

void ControlView::dispatch(const std::function<void()>& event) const {
    owner_.dispatch(event);
}

} // namespace qtview
