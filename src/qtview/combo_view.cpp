/*
 * Shows a combo box model in a Qt widget and sends the clerk's choice back to it. Model changes
 * arrive through applyOwn; a choice goes through picked to the model, whose answer is then shown
 * again.
 */
#include "qtview/combo_view.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/keys.h"
#include "qtview/qt_text.h"

#include <QComboBox>
#include <QLineEdit>

namespace qtview {
namespace {

QComboBox* makeComboBox(const ui::ComboBox& combo, QWidget* parent) {
    auto* box = new QComboBox(parent);
    if (combo.style() == ui::ComboStyle::DropDown) {
        box->setEditable(true);
        // Qt would otherwise add typed text to the list on Enter, and its completer would finish
        // words the model never received.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
    }
    return box;
}

} // namespace

ComboView::ComboView(FormView& owner, ui::ComboBox& combo, QWidget* parent)
    : ControlView(owner, combo, makeComboBox(combo, parent)), combo_(combo),
      box_(static_cast<QComboBox*>(widget())) {
    box_->setMaxVisibleItems(20);
    // activated fires only on a user's choice, not on setCurrentIndex.
    QObject::connect(box_, &QComboBox::activated, box_, [this](int index) { picked(index); });
}

std::vector<QWidget*> ComboView::inputWidgets() const {
    std::vector<QWidget*> widgets = ControlView::inputWidgets();
    // An editable box has an inner line edit that takes the keyboard input; a closed list has
    // none.
    if (box_->lineEdit() != nullptr)
        widgets.push_back(box_->lineEdit());
    return widgets;
}

std::vector<ui::Property> ComboView::ownProperties() const {
    return {ui::Property::Items, ui::Property::ItemIndex, ui::Property::Text};
}

void ComboView::applyOwn(ui::Property property) {
    switch (property) {
    case ui::Property::Items: {
        QStringList items;
        for (const std::string& item : combo_.items())
            items.push_back(toQt(item));
        box_->clear();
        box_->addItems(items);
        // Refilling the list disturbs the widget's selection, so the model's is put back.
        box_->setCurrentIndex(combo_.itemIndex());
        break;
    }
    case ui::Property::ItemIndex:
    case ui::Property::Text:
        // The index goes first, because setting it on an editable box replaces the text. The
        // comparisons skip needless writes, which would move the cursor.
        if (box_->currentIndex() != combo_.itemIndex())
            box_->setCurrentIndex(combo_.itemIndex());
        if (box_->isEditable() && box_->currentText() != toQt(combo_.text()))
            box_->setEditText(toQt(combo_.text()));
        break;
    default:
        break;
    }
}

void ComboView::picked(int index) {
    // Changes made while the model is being shown must not return to it as clerk picks.
    if (applying())
        return;
    ui::ComboBox& combo = combo_;
    dispatch([&combo, index] { combo.clerkPick(index); });
    // The model may have chosen otherwise; the box shows what it holds.
    apply(ui::Property::ItemIndex);
}

bool ComboView::widgetHandlesKey(const ModelKey& key) const {
    // Up and Down choose the next item in the closed list; F4 opens it.
    return key.type == ModelKey::Type::Key &&
           (isNavigationKey(key.virtualKey) || key.virtualKey == ui::keys::F4);
}

} // namespace qtview
