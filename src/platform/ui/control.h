#pragma once

#include "platform/ui/listener_list.h"
#include "platform/ui/types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;

/// One control of a form: the properties the behaviour reads or sets and the events it hangs
/// on. Every property change notifies the subscribed listeners with the property that changed.
class Control {
public:
    using ChangeListener = std::function<void(Control&, Property)>;

    Control(Kind kind, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    /// The form that owns the control; null until it is added to one.
    Form* form() const { return form_; }
    /// The container the control lies in; null when it lies directly on the form.
    Control* parent() const { return parent_; }
    /// The controls inside this one (containers and menus only), in the order they were added.
    const std::vector<Control*>& children() const { return children_; }
    /// True for the kinds that hold other controls (panels, group boxes, popup menus).
    bool isContainer() const;
    /// True for the kinds that have a window of their own and can take the focus (not labels,
    /// speed buttons, menus or menu items).
    bool isWindowed() const;

    /// The text of an edit or combo box, the caption of a label, button, check box or panel.
    const std::string& text() const { return text_; }
    /// Sets the text; nothing happens when it is already that text. Edits fire onChange.
    virtual void setText(std::string text);
    const std::string& caption() const { return text_; }
    void setCaption(std::string caption) { setText(std::move(caption)); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    /// Hiding (or disabling) the focused control leaves the focus where it is: the handler
    /// that hides it moves the focus itself.
    void setVisible(bool visible);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool tabStop);
    /// Position among the siblings in the Tab order (0 first); equal values keep the order in
    /// which the siblings were added.
    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int tabOrder);

    /// Background colour, integer 0x00BBGGRR (colors::White for edits, colors::ButtonFace else).
    int color() const { return color_; }
    void setColor(int color);
    int fontColor() const { return fontColor_; }
    void setFontColor(int color);
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool bold);
    /// Font size in pixels; 0 means the form's default.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    const Rect& geometry() const { return geometry_; }
    void setGeometry(const Rect& geometry);
    /// Sets only the left edge (MostrarStatus, centring a group).
    void setLeft(int left);
    void setTop(int top);
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    /// With it, Enter and Esc reach the control's key handlers as plain keys instead of
    /// clicking a button (the platform's "wants special key"); off by default.
    bool wantsSpecialKeys() const { return wantsSpecialKeys_; }
    void setWantsSpecialKeys(bool wants) { wantsSpecialKeys_ = wants; }

    /// Enabled and visible, and so are all its containers: the clerk can reach it.
    bool acceptsInput() const;
    /// A windowed control that accepts input: it can take the focus.
    bool canFocus() const;
    /// True when the control is its form's active control.
    bool focused() const;
    /// Moves the focus of its form here (exit and enter events run); throws platform::Error
    /// ("EInvalidOperation") when the control cannot take the focus.
    void setFocus();

    /// The program's click: what happens when a handler calls the control's Click (a button
    /// also sets its form's modal result). Fires onClick.
    virtual void click();
    /// The clerk's click: the focus moves here when the control can take it, then mouse down,
    /// the kind's own action (a check box toggles, a radio button is checked, the others
    /// click) and mouse up. Does nothing when the control does not accept input.
    void clerkClick();

    /// Subscribes to property changes; returns an id for unsubscribe.
    int subscribe(ChangeListener listener);
    /// Ends a subscription; an unknown id is ignored.
    void unsubscribe(int id);

    // Events. Key handlers may change the key; setting it to 0 consumes it.
    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void()> onClick;
    std::function<void()> onChange;
    std::function<void(char32_t& key)> onKeyPress;
    std::function<void(int& key)> onKeyDown;
    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;

    /// The kind's own handling of a key that no handler consumed (an edit inserts the
    /// character); returns true when the key was used. Called by Form::key.
    virtual bool defaultKeyPress(char32_t key);
    /// The kind's own use of a dialog key (Enter, Esc) before any key handler sees it (a
    /// focused button clicks on Enter); returns true when it used the key, which then goes no
    /// further.
    virtual bool defaultKeyDown(int key);
    /// The kind's own use of a key that types no character (an arrow) once no key handler
    /// consumed it (a date picker moves between or steps its sections); returns true when it
    /// used the key, which then goes no further. Called by Form::key.
    virtual bool defaultNavigationKey(int key);

protected:
    /// Tells every listener (and the form's listeners) that `property` changed.
    void notify(Property property);
    /// Runs after the text changed; edits fire onChange here.
    virtual void textChanged() {}
    /// Runs as the focus arrives, before onEnter; `byMouse` when the clerk clicked into it.
    virtual void focusEntering(bool byMouse) { (void)byMouse; }
    /// Runs as the focus leaves the control, before onExit (a numeric cell reformats here).
    virtual void focusLeaving() {}
    /// The kind's own part of a clerk's click, between mouse down and mouse up.
    virtual void clerkAction() { click(); }
    /// Fires onClick when there is a handler.
    void fireClick();
    /// Fires onChange when there is a handler.
    void fireChange();
    /// Stores the text without any event (kinds that keep text and another state in step).
    void storeText(std::string text);
    /// Replaces `count` bytes at `position` of the text in place, without any event: typing
    /// stays linear in the text's length.
    void storeTextPart(std::size_t position, std::size_t count, std::string_view with);
    /// Grows with every change of the text: kinds that keep facts about it know when to
    /// forget them.
    std::uint64_t textVersion() const { return textVersion_; }

private:
    friend class Form;

    Kind kind_;
    std::string name_;
    Form* form_ = nullptr;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    std::string text_;
    std::uint64_t textVersion_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool readOnly_ = false;
    bool tabStop_ = false;
    int tabOrder_ = 0;
    int color_;
    int fontColor_ = colors::Black;
    bool fontBold_ = false;
    int fontSize_ = 0;
    Rect geometry_;
    std::string hint_;
    Alignment alignment_ = Alignment::Left;
    bool wantsSpecialKeys_ = false;
    ListenerList<Control&, Property> listeners_;
};

} // namespace ui
