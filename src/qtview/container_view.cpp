#include "qtview/container_view.h"

#include "platform/ui/control.h"
#include "qtview/qt_text.h"
#include "qtview/widget_style.h"

#include <QFrame>
#include <QGroupBox>
#include <QPainter>

namespace qtview {
namespace {

/// A raised panel that paints its caption, as the platform's panel does.
class CaptionPanel : public QFrame {
public:
    explicit CaptionPanel(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }

    void setCaption(const QString& caption, Qt::Alignment alignment) {
        caption_ = caption;
        alignment_ = alignment;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (caption_.isEmpty())
            return;
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(contentsRect().adjusted(4, 0, -4, 0),
                         int(alignment_) | Qt::TextHideMnemonic, caption_);
    }

private:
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
    return {ui::Property::Text, ui::Property::Alignment};
}

void ContainerView::applyOwn(ui::Property property) {
    if (property != ui::Property::Text && property != ui::Property::Alignment)
        return;
    const QString caption = toQt(control().caption());
    if (auto* group = qobject_cast<QGroupBox*>(widget()))
        group->setTitle(caption);
    else
        static_cast<CaptionPanel*>(widget())->setCaption(caption,
                                                         qtAlignment(control().alignment()));
}

} // namespace qtview
