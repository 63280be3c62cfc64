/*
 * Shows the model's date in a line edit that cannot be typed into, with a calendar for picking
 * another. Clicks and calendar keys leave the line through callbacks; the view dispatches them to
 * the picker as a section choice or a new date. The result comes back through applyOwn, which
 * rewrites the text and marks the section again. The calendar is built on first use and then kept,
 * hidden between picks.
 */
#include "qtview/date_view.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "qtview/field_line.h"
#include "qtview/qt_text.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <functional>

namespace qtview {
namespace {

/// The line edit of a date: it edits nothing itself. A click reports the character under
/// the mouse, F4 and Alt+Down ask for the calendar.
class DateLine : public FieldLine {
public:
    explicit DateLine(QWidget* parent) : FieldLine(parent) {
        setReadOnly(true);
        setContextMenuPolicy(Qt::NoContextMenu);
    }

    std::function<void(int position)> onClick;
    std::function<void()> onCalendarKey;

protected:
    // The base class is not called, so the line places no caret of its own; the section is marked
    // only through the model.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onClick)
            onClick(cursorPositionAt(event->position().toPoint()));
    }
    // Handled as another press, since QLineEdit would otherwise select a word.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    // Keys not named here end in this method and never reach QLineEdit. F4 comes after the model
    // has seen it, by way of widgetHandlesKey.
    void keyPressEvent(QKeyEvent* event) override {
        const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
        if ((event->key() == Qt::Key_F4 || altDown) && onCalendarKey)
            onCalendarKey();
        else if (event->matches(QKeySequence::Copy))
            copy();
    }
};

/// The arrow of a closed drop-down list, as the style draws it on a combo box.
QIcon dropDownArrow(const QWidget& widget) {
    QPixmap arrow(12, 12);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    QStyleOption option;
    option.initFrom(&widget);
    // Must follow initFrom, which fills in the widget's own rectangle, while the arrow is drawn in
    // the 12 by 12 pixmap.
    option.rect = arrow.rect();
    widget.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, &widget);
    return QIcon(arrow);
}

// Fits a text laid out like 25/12/2024: positions 0 to 2 are the day, 3 to 5 the month and 6
// onwards the year. A click at the slash counts for the side it is nearer to.
ui::DatePicker::Section sectionAt(int position) {
    if (position < 3)
        return ui::DatePicker::Section::Day;
    if (position < 6)
        return ui::DatePicker::Section::Month;
    return ui::DatePicker::Section::Year;
}

} // namespace

DateView::DateView(FormView& owner, ui::DatePicker& picker, QWidget* parent)
    : ControlView(owner, picker, new DateLine(parent)), picker_(picker),
      line_(static_cast<QLineEdit*>(widget())) {
    auto* line = static_cast<DateLine*>(line_);
    line->onClick = [this](int position) { clickedAt(position); };
    line->onFocusChanged = [this] { apply(ui::Property::Selection); };
    line->onCalendarKey = [this] { openCalendar(); };
    QAction* dropDown = line_->addAction(dropDownArrow(*line_), QLineEdit::TrailingPosition);
    QObject::connect(dropDown, &QAction::triggered, line_, [this] { openCalendar(); });
}

DateView::~DateView() {
    // The line may outlive the view while its window closes, and lose the focus then.
    if (widget() != nullptr)
        static_cast<FieldLine*>(line_)->onFocusChanged = {};
}

std::vector<ui::Property> DateView::ownProperties() const {
    return {ui::Property::Date, ui::Property::Selection};
}

void DateView::applyOwn(ui::Property property) {
    switch (property) {
    case ui::Property::Date:
    case ui::Property::Text:
        // setText drops the selection and moves the caret even when the text is the same, so an
        // equal text is left alone. After a real change applySelection puts the section back.
        if (line_->text() != toQt(picker_.text()))
            line_->setText(toQt(picker_.text()));
        applySelection();
        break;
    case ui::Property::Selection:
    case ui::Property::Focus:
        applySelection();
        break;
    default:
        break;
    }
}

void DateView::applySelection() {
    showSelection(*line_, picker_, picker_.selStart(), picker_.selLength());
}

void DateView::clickedAt(int position) {
    ui::DatePicker& picker = picker_;
    const ui::DatePicker::Section section = sectionAt(position);
    dispatch([&picker, section] {
        // Qt moves the focus before it delivers the press, so the model has already been asked for
        // it. A picker still without the focus did not get it, and its section stays as it was.
        if (picker.focused())
            picker.selectSection(section);
    });
    applySelection();
}

void DateView::openCalendar() {
    if (!picker_.acceptsInput())
        return;
    // The drop-down button takes the focus to the field first, as a click into it does.
    if (!picker_.focused()) {
        ui::DatePicker& picker = picker_;
        dispatch([&picker] { picker.form()->focusByMouse(picker); });
        // The model may keep the focus elsewhere; then no calendar opens.
        if (!picker_.focused())
            return;
    }
    // Built once as a child of the line, which deletes it; later openings only set the date and
    // the place anew.
    if (popup_ == nullptr) {
        popup_ = new QWidget(line_, Qt::Popup);
        calendar_ = new QCalendarWidget(popup_);
        calendar_->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        calendar_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(calendar_);
        QObject::connect(calendar_, &QCalendarWidget::clicked, popup_,
                         [this](QDate date) { picked(date); });
        QObject::connect(calendar_, &QCalendarWidget::activated, popup_,
                         [this](QDate date) { picked(date); });
    }
    const os::Date shown = picker_.date();
    calendar_->setSelectedDate(QDate(shown.year(), shown.month(), shown.day()));
    popup_->adjustSize();
    popup_->move(line_->mapToGlobal(QPoint(0, line_->height())));
    popup_->show();
    // FieldLine ignores a focus loss with this reason, so the section stays marked while the
    // calendar is open.
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DateView::picked(const QDate& date) {
    // One pick can raise both clicked and activated. The first call hides the popup, so the second
    // returns here and the date is set once.
    if (!popup_->isVisible())
        return;
    popup_->hide();
    ui::DatePicker& picker = picker_;
    const os::Date chosen = os::Date::fromYmd(date.year(), date.month(), date.day());
    // The line is not written here; applyOwn shows the date when the model reports the change.
    dispatch([&picker, chosen] { picker.clerkSetDate(chosen); });
}

bool DateView::widgetHandlesKey(const ModelKey& key) const {
    return key.type == ModelKey::Type::Key && key.virtualKey == ui::keys::F4;
}

} // namespace qtview
