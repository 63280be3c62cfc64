#pragma once

namespace ui {
class Form;
}

namespace qtview {

/// Runs the modal loop of `form` as a real modal dialog that draws it, over the active
/// window; returns once the form's modal result is set. Closing the dialog (its close button)
/// closes the form, which gives a modal form the result Cancel.
void runModalDialog(ui::Form& form);

/// Ends the dialog of every modal form whose result is set; the views call it after each of
/// the clerk's events, since the model sets a result without telling anyone.
void endFinishedModals();

} // namespace qtview
