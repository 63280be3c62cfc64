/*
 * Shows a grid in a QTableView through a GridTableModel and carries changes both ways. Changes of
 * the grid arrive in applyOwn(), which refreshes the table model before it sets widths or the
 * current row. The clerk's edits and row moves go back through dispatch() as clerkEditCell() and
 * setCurrentRow(). Row changes that happen while applying() is true are not sent back.
 */
#include "qtview/grid_view.h"

#include "platform/ui/grid.h"
#include "qtview/grid_table_model.h"
#include "qtview/qt_text.h"

#include <QHeaderView>
#include <QTableView>

namespace qtview {

GridView::GridView(FormView& owner, ui::Grid& grid, QWidget* parent)
    : ControlView(owner, grid, new QTableView(parent)), grid_(grid),
      table_(static_cast<QTableView*>(widget())) {
    model_ = new GridTableModel(
        grid_,
        [this](int row, const std::string& field, const QString& text) {
            edited(row, field, text);
        },
        table_);
    table_->setModel(model_);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setDefaultSectionSize(20);
    table_->verticalHeader()->setFixedWidth(12);
    table_->setTabKeyNavigation(false);
    // setModel() creates the selection model, so this connection has to come after it. Moving
    // between the cells of one row does not emit the signal.
    QObject::connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, table_,
                     [this](const QModelIndex& current) { rowChosen(current.row()); });
}

std::vector<QWidget*> GridView::inputWidgets() const {
    // The table receives the keys, while its viewport, a separate widget, receives the mouse.
    return {table_, table_->viewport()};
}

std::vector<ui::Property> GridView::ownProperties() const {
    return {ui::Property::Columns, ui::Property::ReadOnly};
}

void GridView::applyOwn(ui::Property property) {
    switch (property) {
    case ui::Property::Columns:
        // The refresh comes first because widths and the row are set by table position, and a
        // reset clears the table's current cell.
        model_->refresh();
        applyColumns();
        applyCurrentRow();
        break;
    case ui::Property::Rows:
    case ui::Property::CurrentRow:
        model_->refresh();
        applyCurrentRow();
        break;
    case ui::Property::ReadOnly:
        table_->setEditTriggers(grid_.readOnly() ? QAbstractItemView::NoEditTriggers
                                                 : QAbstractItemView::DoubleClicked |
                                                       QAbstractItemView::EditKeyPressed |
                                                       QAbstractItemView::AnyKeyPressed);
        // Each cell's editable flag and grey background depend on readOnly(), so the cells have to
        // be painted again.
        model_->refresh();
        break;
    default:
        break;
    }
}

void GridView::applyColumns() {
    for (int column = 0; column < model_->columnCount(); ++column)
        table_->setColumnWidth(column, grid_.columns().at(model_->gridColumn(column)).width);
}

void GridView::applyCurrentRow() {
    const ui::DataSource* source = grid_.dataSource();
    const int row = source != nullptr ? source->currentRow() : -1;
    if (row < 0 || row >= model_->rowCount() || model_->columnCount() == 0)
        return;
    const QModelIndex current = table_->currentIndex();
    if (current.isValid() && current.row() == row)
        return;
    // The clerk's column is kept: from cell (2, 3), a move of the source to row 5 selects (5, 3).
    // With no current cell, as after a reset, column 0 is taken.
    table_->setCurrentIndex(model_->index(row, current.isValid() ? current.column() : 0));
}

void GridView::edited(int row, const std::string& field, const QString& text) {
    ui::Grid& grid = grid_;
    const std::string typed = fromQt(text);
    // The field and the text are captured by reference, so the event has to run before edited()
    // returns.
    dispatch([&grid, row, &field, &typed] { grid.clerkEditCell(row, field, typed); });
}

void GridView::rowChosen(int row) {
    // The row is -1 when the table has lost its current cell, which is no choice of the clerk's.
    if (applying() || row < 0 || grid_.dataSource() == nullptr)
        return;
    ui::DataSource& source = *grid_.dataSource();
    dispatch([&source, row] { source.setCurrentRow(row); });
}

bool GridView::widgetHandlesKey(const ModelKey& key) const {
    constexpr int F2 = 113;
    // Enter (13), Esc (27) and Backspace (8) are characters below 32, so the table does not claim
    // them.
    if (key.type == ModelKey::Type::Key)
        return isNavigationKey(key.virtualKey) || key.virtualKey == F2;
    // A typed character starts editing the current cell with it.
    return key.type == ModelKey::Type::Character && key.character >= 32;
}

} // namespace qtview
