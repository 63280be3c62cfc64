/*
 * Draws a panel or a group box with one of two Qt widgets, picked once from the control's kind.
 * The view hands that widget to its base class and later casts it back, so makeContainer and
 * applyOwn must agree on which kind gets which widget. Border changes concern panels only. A
 * change of text or alignment sends the caption again, and the panel keeps a copy that it paints
 * itself.
 */
#include "qtview/container_view.h"

#include "platform/ui/container.h"
#include "qtview/qt_text.h"
#include "qtview/widget_style.h"

#include <QFrame>
#include <QGroupBox>
#include <QPainter>

namespace qtview {
namespace {

/// A raised panel, or one with a flat frame of its own, that paints its caption, as the
/// platform's panel does.
class CaptionPanel : public QFrame {
public:
    explicit CaptionPanel(QWidget* parent) : QFrame(parent) { setBorder(0, {}); }

    /// A frame of `width` pixels in `color` inside the edge; 0 gives the raised bevel.
    void setBorder(int width, const QColor& color) {
        borderWidth_ = width;
        borderColor_ = color;
        if (width > 0) {
            setFrameStyle(QFrame::NoFrame);
            // paintEvent lays the caption out in contentsRect(), so these margins keep the text
            // off the painted bands.
            setContentsMargins(width, width, width, width);
        } else {
            setFrameStyle(QFrame::Panel | QFrame::Raised);
            setLineWidth(1);
            setContentsMargins(0, 0, 0, 0);
        }
        update();
    }

    void setCaption(const QString& caption, Qt::Alignment alignment) {
        caption_ = caption;
        alignment_ = alignment;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        if (borderWidth_ > 0) {
            // Four bands, so the face inside stays the panel's own colour.
            const int w = borderWidth_;
            const QRect r = rect();
            painter.fillRect(QRect(0, 0, r.width(), w), borderColor_);
            painter.fillRect(QRect(0, r.height() - w, r.width(), w), borderColor_);
            // The side bands fit between the top and bottom ones: with w = 2 in a 100 by 50 panel,
            // each is 2 wide and 46 high and starts at y = 2.
            painter.fillRect(QRect(0, w, w, r.height() - 2 * w), borderColor_);
            painter.fillRect(QRect(r.width() - w, w, w, r.height() - 2 * w), borderColor_);
        }
        if (caption_.isEmpty())
            return;
        // The caption is painted by hand, so the grey of a disabled panel has to be chosen here;
        // applyColors leaves the Disabled text colour alone for this.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        // The text keeps 4 pixels free on the left and right, and a mnemonic mark is dropped:
        // "&Total" is drawn as "Total".
        painter.drawText(contentsRect().adjusted(4, 0, -4, 0),
                         int(alignment_) | Qt::TextHideMnemonic, caption_);
    }

private:
    int borderWidth_ = 0;
    QColor borderColor_;
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

QWidget* makeContainer(const ui::Control& control, QWidget* parent) {
    if (control.kind() == ui::Kind::GroupBox)
        return new QGroupBox(parent);
    return new CaptionPanel(parent);
}

} // namespace

ContainerView::ContainerView(FormView& owner, ui::Control& control, QWidget* parent)
    : ControlView(owner, control, makeContainer(control, parent)) {}

std::vector<ui::Property> ContainerView::ownProperties() const {
    return {ui::Property::Text, ui::Property::Alignment, ui::Property::Border};
}

void ContainerView::applyOwn(ui::Property property) {
    if (property == ui::Property::Border) {
        if (const auto* panel = dynamic_cast<const ui::Panel*>(&control()))
            static_cast<CaptionPanel*>(widget())->setBorder(panel->borderWidth(),
                                                            fromBgr(panel->borderColor()));
        return;
    }
    if (property != ui::Property::Text && property != ui::Property::Alignment)
        return;
    const QString caption = toQt(control().caption());
    // Either property resends the whole caption, because setCaption takes text and alignment as a
    // pair; a group box takes only its title.
    if (auto* group = qobject_cast<QGroupBox*>(widget()))
        group->setTitle(caption);
    else
        static_cast<CaptionPanel*>(widget())->setCaption(caption,
                                                         qtAlignment(control().alignment()));
}

} // namespace qtview
