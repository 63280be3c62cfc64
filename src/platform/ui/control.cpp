/*
 * Implements what the controls of a form have in common: property storage, change notices, focus
 * and clicks. A setter compares, stores and then notifies, so listeners read the new value and
 * hear nothing when it is the same. Notices go to the control's own listeners first and then to
 * its form, if it has one. Derived kinds adapt this through virtual methods such as textChanged()
 * and clerkAction(), while the order of the steps stays fixed here.
 */
#include "platform/ui/control.h"

#include "platform/error.h"
#include "platform/ui/form.h"

#include <algorithm>

namespace ui {
namespace {

bool hasWhiteBackground(Kind kind) {
    switch (kind) {
    case Kind::Edit:
    case Kind::NumericEdit:
    case Kind::SpinEdit:
    case Kind::ComboBox:
    case Kind::DatePicker:
    case Kind::Grid:
        return true;
    default:
        return false;
    }
}

bool isTabStopByDefault(Kind kind) {
    switch (kind) {
    case Kind::Edit:
    case Kind::NumericEdit:
    case Kind::SpinEdit:
    case Kind::CheckBox:
    case Kind::ComboBox:
    case Kind::Button:
    case Kind::DatePicker:
    case Kind::Grid:
        return true;
    default:
        return false;
    }
}

/// Stores `value` and answers whether it differed from what was there.
template <class T, class V> bool assign(T& member, V&& value) {
    // An equal value is not stored and gives false, which also stops a listener that sets the same
    // value again from looping.
    if (member == value)
        return false;
    member = std::forward<V>(value);
    return true;
}

} // namespace

// The kind decides the starting look and Tab behaviour: an edit starts white and as a Tab stop, a
// label in the button face colour and not as one.
Control::Control(Kind kind, std::string name)
    : kind_(kind), name_(std::move(name)), tabStop_(isTabStopByDefault(kind)),
      color_(hasWhiteBackground(kind) ? colors::White : colors::ButtonFace) {}

Control::~Control() = default;

bool Control::isContainer() const {
    return kind_ == Kind::Panel || kind_ == Kind::GroupBox || kind_ == Kind::PopupMenu;
}

bool Control::isWindowed() const {
    switch (kind_) {
    case Kind::Label:
    case Kind::SpeedButton:
    case Kind::PopupMenu:
    case Kind::MenuItem:
        return false;
    default:
        return true;
    }
}

void Control::setText(std::string text) {
    // storeText() makes the same test, but it is needed here too, or textChanged() would run for a
    // text that did not change.
    if (text == text_)
        return;
    storeText(std::move(text));
    textChanged();
}

void Control::storeText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    // The version grows before the notice goes out, so a listener that leads back to facts kept
    // about the text finds them outdated.
    ++textVersion_;
    notify(Property::Text);
}

void Control::storeTextPart(std::size_t position, std::size_t count, std::string_view with) {
    // Replacing 2 bytes at position 1 of "abcd" with "X" gives "aXd". The position must not lie
    // beyond the end, or std::string throws; a count that runs past the end is cut short.
    // Listeners are not notified here.
    text_.replace(position, count, with);
    ++textVersion_;
}

void Control::setEnabled(bool value) {
    if (assign(enabled_, value))
        notify(Property::Enabled);
}

void Control::setVisible(bool value) {
    if (assign(visible_, value))
        notify(Property::Visible);
}

void Control::setReadOnly(bool value) {
    if (assign(readOnly_, value))
        notify(Property::ReadOnly);
}

void Control::setTabStop(bool value) {
    if (assign(tabStop_, value))
        notify(Property::TabStop);
}

void Control::setTabOrder(int value) {
    if (assign(tabOrder_, value))
        notify(Property::TabOrder);
}

void Control::setColor(int value) {
    if (assign(color_, value))
        notify(Property::Color);
}

void Control::setFontColor(int value) {
    if (assign(fontColor_, value))
        notify(Property::FontColor);
}

void Control::setFontBold(bool value) {
    if (assign(fontBold_, value))
        notify(Property::Font);
}

void Control::setFontSize(int value) {
    if (assign(fontSize_, value))
        notify(Property::Font);
}

void Control::setGeometry(const Rect& value) {
    if (assign(geometry_, value))
        notify(Property::Geometry);
}

void Control::setHint(std::string value) {
    if (assign(hint_, std::move(value)))
        notify(Property::Hint);
}

void Control::setAlignment(Alignment value) {
    if (assign(alignment_, value))
        notify(Property::Alignment);
}

void Control::setLeft(int left) {
    // Changing a copy lets setGeometry() compare the whole rectangle and notify once.
    Rect moved = geometry_;
    moved.left = left;
    setGeometry(moved);
}

void Control::setTop(int top) {
    Rect moved = geometry_;
    moved.top = top;
    setGeometry(moved);
}

bool Control::acceptsInput() const {
    // Starts with the control itself and climbs, so one disabled or hidden container blocks
    // everything inside it.
    for (const Control* c = this; c != nullptr; c = c->parent_)
        if (!c->enabled_ || !c->visible_)
            return false;
    return true;
}

bool Control::canFocus() const {
    return isWindowed() && acceptsInput();
}

bool Control::focused() const {
    return form_ != nullptr && form_->activeControl() == this;
}

void Control::setFocus() {
    if (form_ == nullptr)
        throw platform::Error("EInvalidOperation", "Cannot focus " + name_ + ": it has no form");
    form_->focus(*this);
}

void Control::click() {
    fireClick();
}

void Control::clerkClick() {
    if (!acceptsInput())
        return;
    // Speed buttons and labels skip this step: they can be clicked while the focus stays where it
    // was.
    if (form_ != nullptr && canFocus()) {
        form_->focusByMouse(*this);
        // The exit handler of the control that had the focus may have disabled this one.
        if (!acceptsInput())
            return;
    }
    if (onMouseDown)
        onMouseDown();
    // Input is not tested again after onMouseDown, so the action runs even if that handler
    // disabled the control.
    clerkAction();
    if (onMouseUp)
        onMouseUp();
}

int Control::subscribe(ChangeListener listener) {
    return listeners_.add(std::move(listener));
}

void Control::unsubscribe(int id) {
    listeners_.remove(id);
}

bool Control::defaultKeyPress(char32_t) {
    return false;
}

bool Control::defaultKeyDown(int) {
    return false;
}

bool Control::defaultNavigationKey(int) {
    return false;
}

void Control::notify(Property property) {
    listeners_.call(*this, property);
    if (form_ != nullptr)
        form_->notify(this, property);
}

void Control::fireClick() {
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (onClick)
        onClick();
}

void Control::fireChange() {
    if (onChange)
        onChange();
}

} // namespace ui
