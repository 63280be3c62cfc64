#pragma once

#include "qtview/control_view.h"

class QLineEdit;

namespace ui {
class Edit;
}

namespace qtview {

/// An edit, numeric edit or the text part of a spin edit, drawn by a line edit. Typed
/// characters and Backspace go to the model's key handling; the line edit shows the model's
/// text and selection. The line edit moves the caret itself (arrows, Home, End, the mouse),
/// and what it changes by itself (Delete, paste, cut, undo) reaches the model as a new text.
class TextView : public ControlView {
public:
    /// A view drawn by `widget`: a line edit, or a widget with one inside (a spin box).
    TextView(FormView& owner, ui::Edit& edit, QWidget* widget);

    std::vector<QWidget*> inputWidgets() const override;
    bool widgetHandlesKey(const ModelKey& key) const override;

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override;
    QLineEdit* line() const { return line_; }

private:
    void connectLine();
    void applySelection();
    void selectionMovedByClerk();
    void textChangedByWidget(const QString& text);

    ui::Edit& edit_;
    QLineEdit* line_;
};

} // namespace qtview
