#pragma once

#include "platform/ui/types.h"
#include "qtview/key_translation.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QMouseEvent;

namespace ui {
class Control;
}

namespace qtview {

class FormView;

/// Draws one control of a form with one widget: shows the model's properties and turns the
/// clerk's actions on the widget into the model calls a script makes. The model decides every
/// behaviour; the widget only shows what the model holds.
class ControlView {
public:
    ControlView(FormView& owner, ui::Control& control, QWidget* widget);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    ui::Control& control() const { return control_; }
    /// The widget drawing the control; null for menus, which have none at a place.
    QWidget* widget() const { return widget_; }
    /// The widgets whose events stand for the control: the widget and inner parts (the edit of
    /// a combo box, the viewport of a grid).
    virtual std::vector<QWidget*> inputWidgets() const;
    /// The widget that holds the controls lying inside this one; null when it holds none.
    virtual QWidget* childArea() const { return nullptr; }

    /// Shows one changed property of the control.
    void apply(ui::Property property);
    /// Shows every property; called once, after the widget is made.
    void applyAll();

    /// True when the widget also gets `key` after the model has seen it: keys the model has no
    /// action for that move inside the widget (the caret, a list's selection).
    virtual bool widgetHandlesKey(const ModelKey& key) const;
    /// The clerk's mouse button on the widget (press, release, double click); true when the
    /// view used the event and the widget must not see it.
    virtual bool mouseButton(QMouseEvent& event);

protected:
    FormView& owner() const { return owner_; }
    /// Runs the clerk's event through the Application's dispatch (FormView::dispatch).
    void dispatch(const std::function<void()>& event) const;
    /// True while the view writes the model's state into the widget: the widget's signals are
    /// then no input of the clerk.
    bool applying() const { return applying_ > 0; }

    /// The kind's own properties (text, checked, items...); the common ones are done already.
    virtual void applyOwn(ui::Property property) = 0;
    /// The properties applyAll shows for the kind, beyond the common ones.
    virtual std::vector<ui::Property> ownProperties() const = 0;
    /// Whether the control's colour paints its background; false draws the parent through
    /// (see usesParentColor).
    virtual bool paintsBackground() const;
    /// Whether the mouse on the widget is the clerk's click on the control (labels, buttons,
    /// boxes): the view takes press and release and clicks the model on release.
    virtual bool clicksOnRelease() const { return false; }

private:
    void applyColors();
    void applyFont();

    FormView& owner_;
    ui::Control& control_;
    QPointer<QWidget> widget_;
    int applying_ = 0;
    bool pressed_ = false;
};

} // namespace qtview
