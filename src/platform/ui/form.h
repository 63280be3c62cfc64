#pragma once

#include "platform/ui/control.h"
#include "platform/ui/listener_list.h"
#include "platform/ui/types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace ui {

/// A window of the module: it owns its named controls, keeps the focus, routes keys and goes
/// through the Application's modal loop when shown modally.
class Form {
public:
    /// Listeners hear every change of the form (control null) and of its controls.
    using ChangeListener = std::function<void(Form&, Control* control, Property)>;

    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    /// The form's class name ("TFormPrincipal"), the prefix of FORM:NAME in scripts.
    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    /// With key preview the form's onKeyDown and onKeyPress see every key before the focused
    /// control.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool keyPreview);
    /// While a long operation of the form's own runs (a batch run), the views take no input
    /// of the clerk for the form's window, so nothing can act in the middle of it.
    bool busy() const { return busy_; }
    void setBusy(bool busy);
    int color() const { return color_; }
    void setColor(int color);
    const Rect& geometry() const { return geometry_; }
    void setGeometry(const Rect& geometry);

    /// Takes ownership of `control` and puts it into `parent` (null: on the form). Throws
    /// platform::Error naming the form and the control when the name is taken or the parent
    /// is not a container of this form.
    Control& add(std::unique_ptr<Control> control, Control* parent = nullptr);
    template <class T> T& add(std::unique_ptr<T> control, Control* parent = nullptr) {
        T& added = *control;
        add(std::unique_ptr<Control>(std::move(control)), parent);
        return added;
    }

    /// The control of that name; throws platform::Error ("EComponentError") naming the form
    /// and the control when there is none.
    Control& control(std::string_view name) const;
    /// The control of that name, null when there is none.
    Control* find(std::string_view name) const;
    /// The control of that name as kind T; throws platform::Error naming the form, the control
    /// and both kinds when it is missing or of another kind.
    template <class T> T& get(std::string_view name) const {
        Control& found = control(name);
        if (auto* typed = dynamic_cast<T*>(&found))
            return *typed;
        throwWrongKind(found, typeid(T).name());
    }
    /// Every control in the order it was added.
    const std::vector<Control*>& controls() const { return controls_; }
    /// The controls lying directly on the form, in the order they were added.
    const std::vector<Control*>& children() const { return children_; }

    /// The active control, null when none.
    Control* activeControl() const { return active_; }
    /// Moves the focus: the exit event of the control that had it, then the enter event of
    /// `control`; nothing runs when it already has it. A handler may move the focus again;
    /// the form follows the last move. Throws platform::Error ("EInvalidOperation") when the
    /// control cannot take the focus.
    void focus(Control& control);
    /// As focus, for the clerk's click into the control: an edit keeps its caret where it was
    /// instead of selecting its whole text, as it does when the focus arrives any other way.
    void focusByMouse(Control& control);
    /// Every windowed control in Tab order: each container's children sorted by tab order,
    /// depth first, a container before what it holds.
    std::vector<Control*> tabOrderList() const;
    /// The next control after `from` (null: the form itself) in Tab order, going round: one
    /// that can take the focus and, with `checkTabStop`, is a Tab stop. Backwards from the
    /// form it is the last such control. Null when there is none.
    Control* findNextControl(const Control* from, bool forward, bool checkTabStop = true) const;
    /// Moves the focus to findNextControl(from, forward); nothing when there is none.
    void selectNext(const Control* from, bool forward);

    /// A key pressed on the focused control (on the form when none), as on Windows. The
    /// dialog keys come first, before any handler: Tab moves to the next Tab stop and goes no
    /// further; Enter clicks the focused button or else the default button, Esc the cancel
    /// button, and then goes no further. Otherwise onKeyDown runs, the form's first with key
    /// preview, then the control's; a key that types no character then goes to the control's
    /// default action for it (a date picker's arrows), and keys that type a character
    /// (Backspace, Enter, Esc) through onKeyPress the same way and the control's default
    /// action (an edit deletes or inserts). A handler that sets the key to 0 consumes it. Every
    /// step goes to the control focused when the key was pressed, even if a handler moved the
    /// focus. Returns true when the key went through: no dialog key action, handler or default
    /// action of the control took it, so a view may let its widget act on it too (move a caret,
    /// step a spin box).
    bool key(int virtualKey);
    /// The clerk types one character: key down with its virtual key, then key press, as key();
    /// returns true when the character went through, as key().
    bool typeChar(char32_t character);
    /// Types every character of a UTF-8 text, one after the other.
    void typeText(std::string_view text);

    // Events.
    std::function<void()> onCreate;
    std::function<void()> onShow;
    std::function<void()> onActivate;
    std::function<void()> onClose;
    std::function<void(int& key)> onKeyDown;
    std::function<void(char32_t& key)> onKeyPress;

    /// Runs onCreate; call once, after the layout and the handlers are in place.
    void create();
    /// Shows the form on top of the open forms (onShow); without an active control the focus
    /// then goes to the first Tab stop. Nothing when it is shown already.
    void show();
    /// Hides the form and takes it out of the open forms.
    void hide();
    bool visible() const { return visible_; }
    /// The form becomes the active window again: it goes on top and onActivate runs.
    void activate();
    /// A modal form closes with the result Cancel; another form runs onClose and hides.
    void close();
    /// Shows the form modally and returns when a modal result is set: runs onShow and
    /// onActivate, then the Application's modal loop, then onClose, and hides the form.
    /// Throws platform::Error ("EInvalidOperation") when the form is visible already.
    ModalResult showModal();
    bool modal() const { return modal_; }
    ModalResult modalResult() const { return modalResult_; }
    /// Setting a result other than None ends the modal loop of a modal form.
    void setModalResult(ModalResult result);

    /// Subscribes to changes of the form and its controls; returns an id for unsubscribe.
    int subscribe(ChangeListener listener);
    void unsubscribe(int id);

private:
    friend class Control;

    [[noreturn]] void throwWrongKind(const Control& control, const char* wanted) const;
    void notify(Control* control, Property property);
    void checkFocusable(const Control& control) const;
    void moveFocus(Control& target, bool byMouse = false);
    void collectTabOrder(const std::vector<Control*>& siblings, std::vector<Control*>& out) const;
    bool pressKey(int virtualKey, char32_t character);
    Control* buttonFor(int virtualKey) const;

    std::string name_;
    std::string caption_;
    bool keyPreview_ = false;
    bool busy_ = false;
    int color_ = colors::ButtonFace;
    Rect geometry_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> controls_;
    /// The controls by name (names never change): screens look controls up by name in
    /// their inner loops.
    std::unordered_map<std::string_view, Control*> byName_;
    std::vector<Control*> children_;
    Control* active_ = nullptr;
    Control* entered_ = nullptr;
    Control* exiting_ = nullptr;
    unsigned focusMoves_ = 0;
    bool visible_ = false;
    bool modal_ = false;
    ModalResult modalResult_ = ModalResult::None;
    ListenerList<Form&, Control*, Property> listeners_;
};

} // namespace ui
