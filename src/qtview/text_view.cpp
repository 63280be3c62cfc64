/*
 * Keeps a line edit and a ui::Edit in step in both directions. Model changes arrive through
 * applyOwn, which writes text, selection, read-only state and alignment into the line. Caret moves
 * and edits the widget makes by itself arrive through Qt signals and go back into the model. Since
 * writing to the line can raise those same signals, the handlers do nothing while applying()
 * holds; without that check an update would echo back into the model.
 */
#include "qtview/text_view.h"

#include "platform/error.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "qtview/field_line.h"
#include "qtview/qt_text.h"
#include "qtview/widget_style.h"

#include <QLineEdit>

namespace qtview {

namespace {

// Tries the widget itself, then the line edits inside it. A spin box must therefore have its
// FieldLine installed before the TextView constructor runs, as SpinBox does in its own
// constructor.
FieldLine* lineOf(QWidget* widget) {
    if (auto* line = dynamic_cast<FieldLine*>(widget))
        return line;
    for (QLineEdit* inside : widget->findChildren<QLineEdit*>())
        if (auto* line = dynamic_cast<FieldLine*>(inside))
            return line;
    throw platform::Error("EComponentError",
                          widget->objectName().toStdString() + " has no field line to draw in");
}

} // namespace

TextView::TextView(FormView& owner, ui::Edit& edit, QWidget* widget)
    : ControlView(owner, edit, widget), edit_(edit), line_(lineOf(widget)) {
    connectLine();
}

TextView::~TextView() {
    // The line may outlive the view while its window closes, and lose the focus then.
    if (widget() != nullptr)
        line_->onFocusChanged = {};
}

void TextView::connectLine() {
    // The model limits the length and refuses characters; the widget takes whatever it says.
    line_->setMaxLength(32767);
    // Gaining or losing the focus changes whether the selection is shown, so it is drawn again
    // both times.
    line_->onFocusChanged = [this] { apply(ui::Property::Selection); };
    QObject::connect(line_, &QLineEdit::selectionChanged, line_,
                     [this] { selectionMovedByClerk(); });
    // Both signals are needed: a plain caret move without a selection does not raise
    // selectionChanged.
    QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_,
                     [this] { selectionMovedByClerk(); });
    // textEdited, unlike textChanged, is not raised by setText, so only edits made in the widget
    // come this way.
    QObject::connect(line_, &QLineEdit::textEdited, line_,
                     [this](const QString& text) { textChangedByWidget(text); });
}

std::vector<QWidget*> TextView::inputWidgets() const {
    std::vector<QWidget*> widgets = ControlView::inputWidgets();
    // In a spin box the inner line receives input apart from the box; for a plain field both are
    // the same widget, which must not be listed twice.
    if (widget() != line_)
        widgets.push_back(line_);
    return widgets;
}

std::vector<ui::Property> TextView::ownProperties() const {
    return {ui::Property::Text, ui::Property::ReadOnly, ui::Property::Alignment,
            ui::Property::Selection};
}

void TextView::applyOwn(ui::Property property) {
    switch (property) {
    case ui::Property::Text:
        // Setting an equal text would still move the caret to the end and clear the undo history,
        // so it is skipped.
        if (line_->text() != toQt(edit_.text()))
            line_->setText(toQt(edit_.text()));
        // setText has lost the caret and selection, so the model's are put back after it.
        applySelection();
        break;
    case ui::Property::Selection:
    case ui::Property::Focus:
        applySelection();
        break;
    case ui::Property::ReadOnly:
        line_->setReadOnly(edit_.readOnly());
        break;
    case ui::Property::Alignment:
        // Numbers are read from the right, whatever the cell's own alignment says.
        line_->setAlignment(edit_.kind() == ui::Kind::NumericEdit &&
                                    edit_.alignment() != ui::Alignment::Center
                                ? Qt::AlignRight | Qt::AlignVCenter
                                : qtAlignment(edit_.alignment()));
        break;
    default:
        break;
    }
}

void TextView::applySelection() {
    showSelection(*line_, edit_, edit_.selStart(), edit_.selLength());
}

void TextView::selectionMovedByClerk() {
    // An unfocused field hides its selection, but the edit keeps it.
    if (applying() || !takesTheKeys(*line_) || !edit_.focused())
        return;
    // With a selection the caret may stand at its right end: marking characters 2 to 5 rightwards
    // leaves it at 5, while the model needs the start, 2.
    const int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    edit_.select(start, line_->selectionLength());
}

void TextView::textChangedByWidget(const QString& text) {
    if (applying())
        return;
    // Read before the model changes, since setting its text can redraw the line and move the
    // caret.
    const int caret = line_->cursorPosition();
    ui::Edit& edit = edit_;
    const std::string changed = fromQt(text);
    // The lambda holds `changed` by reference, so dispatch has to run it before returning. The
    // selection follows the text because the caret position refers to the new text.
    dispatch([&edit, &changed, caret] {
        edit.setText(changed);
        edit.select(caret, 0);
    });
}

bool TextView::widgetHandlesKey(const ModelKey& key) const {
    // The type is tested too, so that another type of event whose code happens to match is not
    // taken for one of these keys.
    return key.type == ModelKey::Type::Key &&
           (isNavigationKey(key.virtualKey) || key.virtualKey == ui::keys::Delete);
}

} // namespace qtview
