#pragma once

class QWidget;

namespace ui {
class Form;
}

namespace qtview {

class FormView;

/// Draws `form` maximised inside `parent` (the host's window handed to the plug-in): the view
/// fills the parent and the form takes its size, with scroll bars when the window is smaller
/// than the controls. Closing `parent` (a close event) closes the form; its window becoming
/// active again after another window of the application activates the form (not after the
/// module's own dialogs, nor on coming back from another program). Also makes the
/// application use Qt (useQt). The view belongs to `parent`; delete it before the form when
/// the form goes first.
FormView* embedForm(ui::Form& form, QWidget* parent);

} // namespace qtview
