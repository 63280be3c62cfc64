#pragma once

#include "qtview/control_view.h"

namespace ui {
class Edit;
}

namespace qtview {

class FieldLine;

/// An edit, numeric edit or the text part of a spin edit, drawn by a line edit. Typed
/// characters and Backspace go to the model's key handling; the line edit shows the model's
/// text and, while it has the focus, its selection. The line edit moves the caret itself (arrows,
/// Home, End, the mouse), and what it changes by itself (Delete, paste, cut, undo) reaches the
/// model as a new text.
class TextView : public ControlView {
public:
    /// A view drawn by `widget`: a field line, or a widget with one inside (a spin box); throws
    /// platform::Error ("EComponentError") when there is none.
    TextView(FormView& owner, ui::Edit& edit, QWidget* widget);
    ~TextView() override;

    std::vector<QWidget*> inputWidgets() const override;
    bool widgetHandlesKey(const ModelKey& key) const override;

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override;
    FieldLine* line() const { return line_; }

private:
    void connectLine();
    void applySelection();
    void selectionMovedByClerk();
    void textChangedByWidget(const QString& text);

    ui::Edit& edit_;
    FieldLine* line_;
};

} // namespace qtview
