/*
 * Owns a form's controls and runs its focus, keyboard, showing and modal life. Controls enter
 * through add, which links them into the tree that the tab order is built from and into the name
 * index. Key presses go through pressKey, which offers them to dialog keys, form handlers and the
 * focused control in turn, while focus changes meet in moveFocus. Property changes reach
 * subscribers through notify, where a null control means the form itself. Showing and hiding are
 * reported to the Application, which also supplies the dialogs that run the modal loop.
 */
#include "platform/ui/form.h"

#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/utf8.h"

#include <algorithm>
#include <cxxabi.h>

namespace ui {
namespace {

[[noreturn]] void componentError(const std::string& message) {
    throw platform::Error("EComponentError", message);
}

/// "NumericEdit" for the type of ui::NumericEdit.
std::string typeName(const char* mangled) {
    int status = 0;
    // A null buffer makes __cxa_demangle allocate the result with malloc, so it is released with
    // free once it is copied. On failure the mangled name is used.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : mangled;
    std::free(demangled);
    if (name.starts_with("ui::"))
        name.erase(0, 4);
    return name;
}

} // namespace

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
    // A form destroyed while visible still has to be reported as hidden, as hide() was not called
    // for it.
    if (visible_)
        Application::instance().formHidden(*this);
}

void Form::setCaption(std::string caption) {
    // As in the other setters, an equal value returns early, so subscribers hear only of real
    // changes.
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    notify(nullptr, Property::Caption);
}

void Form::setKeyPreview(bool keyPreview) {
    if (keyPreview == keyPreview_)
        return;
    keyPreview_ = keyPreview;
    notify(nullptr, Property::KeyPreview);
}

void Form::setBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    notify(nullptr, Property::Busy);
}

void Form::setColor(int color) {
    if (color == color_)
        return;
    color_ = color;
    notify(nullptr, Property::Color);
}

void Form::setGeometry(const Rect& geometry) {
    if (geometry == geometry_)
        return;
    geometry_ = geometry;
    notify(nullptr, Property::Geometry);
}

Control& Form::add(std::unique_ptr<Control> control, Control* parent) {
    // The checks come before any list is touched, so a refused control leaves the form as it was
    // and is destroyed with its unique_ptr.
    if (control->name().empty())
        componentError(name_ + ": a control needs a name");
    if (find(control->name()) != nullptr)
        componentError(name_ + ": a component named " + control->name() + " already exists");
    if (parent != nullptr && (parent->form_ != this || !parent->isContainer()))
        componentError(name_ + ": " + parent->name() + " cannot hold " + control->name() +
                       ": it is not a container of this form");
    // The reference stays valid after the pointer moves into owned_ below, because only the
    // pointer moves. The other lists hold plain pointers and own nothing.
    Control& added = *control;
    auto& siblings = parent != nullptr ? parent->children_ : children_;
    added.form_ = this;
    added.parent_ = parent;
    // A new control goes last among its siblings: the third one gets 2.
    added.tabOrder_ = static_cast<int>(siblings.size());
    siblings.push_back(&added);
    controls_.push_back(&added);
    byName_.emplace(added.name(), &added);
    owned_.push_back(std::move(control));
    return added;
}

Control* Form::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

Control& Form::control(std::string_view name) const {
    if (Control* found = find(name))
        return *found;
    componentError(name_ + " has no control " + std::string(name));
}

void Form::throwWrongKind(const Control& control, const char* wanted) const {
    componentError(name_ + ": " + control.name() + " is of kind " +
                   std::string(kindName(control.kind())) + ", not " + typeName(wanted));
}

void Form::focus(Control& control) {
    checkFocusable(control);
    moveFocus(control);
}

void Form::focusByMouse(Control& control) {
    checkFocusable(control);
    moveFocus(control, true);
}

void Form::checkFocusable(const Control& control) const {
    if (control.form_ != this)
        throw platform::Error("EInvalidOperation",
                              name_ + ": " + control.name() + " belongs to another form");
    if (!control.canFocus())
        throw platform::Error("EInvalidOperation", "Cannot focus a disabled or invisible window");
}

// Moves the focus, running exit before enter. active_ changes at once, while entered_ names the
// control whose exit is still due, and exiting_ the one whose exit is running. Handlers may move
// the focus again: if A's exit, on the way to B, focuses C, the inner call sees A exiting, does
// not exit it twice, and enters C. The outer call then finds focusMoves_ grown from 1 to 2 and
// stops, so B is never entered.
void Form::moveFocus(Control& target, bool byMouse) {
    if (&target == active_)
        return;
    active_ = &target;
    const unsigned move = ++focusMoves_;
    notify(nullptr, Property::Focus);
    // Back to the control whose exit handler is running: it never really lost the focus.
    if (entered_ == &target)
        return;
    if (entered_ != nullptr && entered_ != exiting_) {
        // Kept in a local because a nested move may change entered_ while the exit runs.
        Control* leaving = entered_;
        {
            // An exit that fails half-way leaves no control entered; the error goes on.
            struct ExitScope {
                Form& form;
                Control* outer;
                bool finished = false;
                ~ExitScope() {
                    // Restores the previous value rather than null, since this exit may itself run
                    // inside another control's exit.
                    form.exiting_ = outer;
                    if (!finished)
                        form.entered_ = nullptr;
                }
            } scope{*this, exiting_};
            exiting_ = leaving;
            leaving->focusLeaving();
            if (leaving->onExit)
                leaving->onExit();
            scope.finished = true;
        }
        // The exit handler moved the focus itself; that move has done the rest.
        if (move != focusMoves_)
            return;
    }
    // Set before the enter handler runs, so a handler that moves the focus on makes this control
    // exit first.
    entered_ = &target;
    target.focusEntering(byMouse);
    if (target.onEnter)
        target.onEnter();
}

void Form::collectTabOrder(const std::vector<Control*>& siblings,
                           std::vector<Control*>& out) const {
    std::vector<Control*> ordered;
    // A control that is not windowed is left out together with its children.
    std::copy_if(siblings.begin(), siblings.end(), std::back_inserter(ordered),
                 [](const Control* c) { return c->isWindowed(); });
    // The sort is stable, so siblings with equal tab orders keep the order in which they were
    // added.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Control* a, const Control* b) {
        return a->tabOrder() < b->tabOrder();
    });
    for (Control* c : ordered) {
        // A container comes right before its children: a panel holding A and B, followed by C,
        // gives panel, A, B, C.
        out.push_back(c);
        collectTabOrder(c->children(), out);
    }
}

std::vector<Control*> Form::tabOrderList() const {
    std::vector<Control*> list;
    collectTabOrder(children_, list);
    return list;
}

Control* Form::findNextControl(const Control* from, bool forward, bool checkTabStop) const {
    const std::vector<Control*> list = tabOrderList();
    if (list.empty())
        return nullptr;
    const int count = static_cast<int>(list.size());
    // The search looks at the neighbour first and wraps round. With 3 controls and no starting
    // one, forward begins at 2 and so looks at 0 first; backward begins at 0 and looks at 2 first.
    const auto at = std::find(list.begin(), list.end(), from);
    // From the form (or a control outside the list) the search starts at an end.
    const int start = at != list.end() ? static_cast<int>(at - list.begin())
                      : forward        ? count - 1
                                       : 0;
    int i = start;
    do {
        i = forward ? (i + 1) % count : (i + count - 1) % count;
        Control* candidate = list[i];
        if (candidate->canFocus() && (!checkTabStop || candidate->tabStop()))
            return candidate;
    } while (i != start);
    return nullptr;
}

void Form::selectNext(const Control* from, bool forward) {
    if (Control* next = findNextControl(from, forward))
        focus(*next);
}

Control* Form::buttonFor(int virtualKey) const {
    // Controls are tried in the order they were added, so the first of several default buttons
    // wins.
    for (Control* c : controls_) {
        const auto* button = dynamic_cast<const Button*>(c);
        if (button == nullptr || c->kind() != Kind::Button || !c->acceptsInput())
            continue;
        // Every key but Enter is taken as Escape here, so callers must pass only these two.
        if (virtualKey == keys::Enter ? button->isDefault() : button->isCancel())
            return c;
    }
    return nullptr;
}

bool Form::key(int virtualKey) {
    return pressKey(virtualKey, characterOfKey(virtualKey));
}

bool Form::typeChar(char32_t character) {
    return pressKey(virtualKeyOf(character), character);
}

void Form::typeText(std::string_view text) {
    // Each character looks up the focus anew, so text typed after a handler moves the focus goes
    // to the new control.
    for (const char32_t c : decodeUtf8(text))
        typeChar(c);
}

bool Form::pressKey(int virtualKey, char32_t character) {
    // Every event of this key goes to the control that had the focus when it was pressed,
    // even when a handler moves the focus on the way, as window messages do.
    Control* target = active_;

    // Dialog keys are handled before any key handler sees them.
    if (virtualKey == keys::Tab) {
        selectNext(target, true);
        return false;
    }
    const bool specialKeyWanted = target != nullptr && target->wantsSpecialKeys();
    // A control that wants special keys gets Enter and Escape as ordinary keys. Otherwise the
    // control's own use comes first, then the default or cancel button; with neither, the key goes
    // on to the handlers below.
    if ((virtualKey == keys::Enter || virtualKey == keys::Escape) && !specialKeyWanted) {
        if (target != nullptr && target->defaultKeyDown(virtualKey))
            return false;
        if (Control* button = buttonFor(virtualKey)) {
            button->click();
            return false;
        }
    }

    int key = virtualKey;
    // The form's handler runs before the control's, and also stands in when nothing has the focus.
    // A key of 0 afterwards means it was used up, and nothing later sees it.
    if (keyPreview_ || target == nullptr) {
        if (onKeyDown)
            onKeyDown(key);
        if (key == 0)
            return false;
    }
    if (target != nullptr && target->onKeyDown) {
        target->onKeyDown(key);
        if (key == 0)
            return false;
    }

    // Keys without a character end here as navigation. For the others the character was fixed
    // before the handlers ran, so a key code they change does not alter what is typed.
    if (character == 0)
        return target == nullptr || !target->defaultNavigationKey(key);
    char32_t typed = character;
    if (keyPreview_ || target == nullptr) {
        if (onKeyPress)
            onKeyPress(typed);
        if (typed == 0)
            return false;
    }
    if (target == nullptr)
        return true;
    if (target->onKeyPress) {
        target->onKeyPress(typed);
        if (typed == 0)
            return false;
    }
    target->defaultKeyPress(typed);
    return true;
}

void Form::create() {
    if (onCreate)
        onCreate();
}

void Form::show() {
    if (visible_)
        return;
    // Set before anything is called, so a nested show() returns at once.
    visible_ = true;
    Application::instance().formShown(*this);
    notify(nullptr, Property::Visible);
    if (onShow)
        onShow();
    // A form shown without an active control gives the focus to its first Tab stop.
    if (active_ == nullptr)
        if (Control* first = findNextControl(nullptr, true))
            focus(*first);
}

void Form::hide() {
    if (!visible_)
        return;
    visible_ = false;
    Application::instance().formHidden(*this);
    notify(nullptr, Property::Visible);
}

void Form::activate() {
    if (visible_)
        Application::instance().formShown(*this);
    else
        show();
    if (onActivate)
        onActivate();
}

void Form::close() {
    // For a modal form only the result is set. That ends the modal loop, and showModal then runs
    // onClose and hides the form, so neither happens twice.
    if (modal_) {
        setModalResult(ModalResult::Cancel);
        return;
    }
    if (onClose)
        onClose();
    hide();
}

ModalResult Form::showModal() {
    if (visible_ || modal_)
        throw platform::Error("EInvalidOperation", "Cannot make a visible window modal");
    modal_ = true;
    // The loop ends at any result other than None, so one left from an earlier run would close the
    // form at once.
    modalResult_ = ModalResult::None;
    // The destructor also runs when a handler or the loop throws, so the form does not stay
    // visible or marked modal.
    struct EndModal {
        Form& form;
        ~EndModal() {
            form.hide();
            form.modal_ = false;
        }
    } endModal{*this};
    show();
    if (onActivate)
        onActivate();
    Application::instance().dialogs().runModal(*this);
    // Runs while the form is still visible; the result is read afterwards, so the handler can
    // still change it.
    if (onClose)
        onClose();
    return modalResult_;
}

void Form::setModalResult(ModalResult result) {
    modalResult_ = result;
}

int Form::subscribe(ChangeListener listener) {
    return listeners_.add(std::move(listener));
}

void Form::unsubscribe(int id) {
    listeners_.remove(id);
}

void Form::notify(Control* control, Property property) {
    listeners_.call(*this, control, property);
}

} // namespace ui
