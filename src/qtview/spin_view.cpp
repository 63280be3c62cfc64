#include "qtview/spin_view.h"

#include "platform/ui/spin_edit.h"
#include "qtview/field_line.h"

#include <QAbstractSpinBox>
#include <functional>

namespace qtview {
namespace {

/// A spin box whose text belongs to the model: every text is acceptable and the arrows only
/// report the steps.
class SpinBox : public QAbstractSpinBox {
public:
    explicit SpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
        setLineEdit(new FieldLine(this));
    }

    std::function<void(int)> onStep;

    void stepBy(int steps) override {
        if (onStep)
            onStep(steps);
    }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
};

} // namespace

SpinView::SpinView(FormView& owner, ui::SpinEdit& spin, QWidget* parent)
    : TextView(owner, spin, new SpinBox(parent)), spin_(spin) {
    static_cast<SpinBox*>(widget())->onStep = [this](int steps) { step(steps); };
}

void SpinView::step(int steps) {
    if (applying() || spin_.readOnly())
        return;
    ui::SpinEdit& spin = spin_;
    dispatch([&spin, steps] { spin.setValue(spin.value() + steps); });
}

} // namespace qtview
