#pragma once

#include "platform/ui/types.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

class QKeyEvent;

namespace ui {
class Control;
class Form;
} // namespace ui

namespace qtview {

class ControlView;
class InputBlocker;

/// Draws a form of the model with Qt Widgets, one widget per control at its geometry, and
/// mirrors every change of the model live. The clerk's focus changes, keys, clicks and edits
/// reach the model as the same calls a script makes, through ui::Application::dispatch. The
/// view must be destroyed before its form.
class FormView : public QWidget {
public:
    /// How the view and the form's size relate.
    enum class Sizing {
        /// The view takes the form's size (a dialog, a window of its own).
        FollowForm,
        /// The form takes the view's size (a form maximised in its parent window).
        FollowView,
    };

    explicit FormView(ui::Form& form, Sizing sizing = Sizing::FollowForm,
                      QWidget* parent = nullptr);
    ~FormView() override;

    ui::Form& form() const { return form_; }
    /// The widget drawing the named control; null when there is none (menus have none).
    QWidget* widgetOf(std::string_view controlName) const;
    /// The view of a control of the form; null for controls added after the view was made.
    ControlView* viewOf(const ui::Control& control) const;

    /// Runs one of the clerk's events through ui::Application::dispatch, so that errors reach
    /// the application-wide handler; an error that still escapes (no handler installed) is
    /// shown in a message box. Afterwards modal forms whose result is set end and the widget
    /// focus follows the model's.
    void dispatch(const std::function<void()>& event);

    /// The pixel size of the form's default font.
    static constexpr int DefaultFontPixels = 12;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildViews(ui::Control& control, ControlView* parentView);
    void formChanged(ui::Control* control, ui::Property property);
    void applyFormProperty(ui::Property property);
    bool keyPressed(ControlView* view, QObject& receiver, QKeyEvent& event);
    void focusedByClerk(ControlView& view, Qt::FocusReason reason);
    void syncFocus();
    void rebuildTabChain();

    ui::Form& form_;
    Sizing sizing_;
    int subscription_ = 0;
    std::map<const ui::Control*, std::unique_ptr<ControlView>> views_;
    std::map<const QObject*, ControlView*> viewsByWidget_;
    bool syncingFocus_ = false;
    /// The active control whose view last showed the focus arriving.
    const ui::Control* focusShown_ = nullptr;
    /// Present while the form is busy: the clerk's input to its window is dropped.
    std::unique_ptr<InputBlocker> blocker_;
};

} // namespace qtview
