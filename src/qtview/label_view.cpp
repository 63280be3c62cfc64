/*
 * Draws a label control with a QLabel, setting its text or alignment as applyOwn() is called for
 * each property.
 */
#include "qtview/label_view.h"

#include "platform/ui/control.h"
#include "qtview/qt_text.h"
#include "qtview/widget_style.h"

#include <QLabel>

namespace qtview {

LabelView::LabelView(FormView& owner, ui::Control& control, QWidget* parent)
    : ControlView(owner, control, new QLabel(parent)), label_(static_cast<QLabel*>(widget())) {
    // By default QLabel guesses the format, and a caption such as "<b>Total</b>" would lose its
    // tags and turn bold.
    label_->setTextFormat(Qt::PlainText);
}

std::vector<ui::Property> LabelView::ownProperties() const {
    return {ui::Property::Text, ui::Property::Alignment};
}

void LabelView::applyOwn(ui::Property property) {
    switch (property) {
    case ui::Property::Text:
        label_->setText(withoutAccelerator(control().caption()));
        break;
    case ui::Property::Alignment:
        // A label's text sits at its top, as the platform's labels lay it out.
        label_->setAlignment(qtAlignment(control().alignment(), Qt::AlignTop));
        break;
    default:
        break;
    }
}

} // namespace qtview
