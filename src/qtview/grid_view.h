#pragma once

#include "qtview/control_view.h"

class QTableView;

namespace ui {
class Grid;
}

namespace qtview {

class GridTableModel;

/// A grid drawn by a table view over its data source. The clerk's cell edits are the model's
/// clerkEditCell; moving to another row makes it the source's current row.
class GridView : public ControlView {
public:
    GridView(FormView& owner, ui::Grid& grid, QWidget* parent);

    std::vector<QWidget*> inputWidgets() const override;
    bool widgetHandlesKey(const ModelKey& key) const override;

protected:
    void applyOwn(ui::Property property) override;
    std::vector<ui::Property> ownProperties() const override;

private:
    void edited(int row, const std::string& field, const QString& text);
    void rowChosen(int row);
    void applyColumns();
    void applyCurrentRow();

    ui::Grid& grid_;
    QTableView* table_;
    GridTableModel* model_;
};

} // namespace qtview
