/*
 * Presents a grid as a Qt table, caching only the visible columns and the row count; texts, titles
 * and flags are read from the grid on demand. A table column is a position among the visible
 * columns, so lookups go through gridColumn() before they touch the grid's own list. refresh()
 * compares the cached shape with the grid's to choose between a reset and a repaint. setData()
 * stores nothing and passes the edit to the handler given at construction.
 */
#include "qtview/grid_table_model.h"

#include "platform/ui/grid.h"
#include "qtview/qt_text.h"
#include "qtview/widget_style.h"

namespace qtview {

// visibleColumns() reads grid_, so grid_ has to stay declared before shownColumns_ in the class.
GridTableModel::GridTableModel(const ui::Grid& grid, EditHandler onEdit, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), onEdit_(std::move(onEdit)),
      shownColumns_(visibleColumns()), rows_(grid.rowCount()) {}

// The result maps table columns to grid columns: with grid columns 0, 1 and 2 and column 1 hidden
// it is {0, 2}, so table column 1 shows grid column 2.
std::vector<int> GridTableModel::visibleColumns() const {
    std::vector<int> shown;
    const auto& columns = grid_.columns();
    for (int i = 0; i < int(columns.size()); ++i)
        if (columns[i].visible)
            shown.push_back(i);
    return shown;
}

void GridTableModel::refresh() {
    std::vector<int> shown = visibleColumns();
    const int rows = grid_.rowCount();
    if (shown != shownColumns_ || rows != rows_) {
        // The cached shape may change only between these two calls, because attached views drop
        // their indexes, selection and current cell on a reset.
        beginResetModel();
        shownColumns_ = std::move(shown);
        rows_ = rows;
        endResetModel();
        return;
    }
    // An empty table has no valid corner cells to name as the changed range.
    if (rows_ > 0 && !shownColumns_.empty())
        emit dataChanged(index(0, 0), index(rows_ - 1, int(shownColumns_.size()) - 1));
    emit headerDataChanged(Qt::Horizontal, 0, int(shownColumns_.size()) - 1);
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shownColumns_.size());
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_)
        return {};
    const ui::GridColumn& column = grid_.columns().at(gridColumn(index.column()));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return toQt(grid_.cellText(index.row(), column.field));
    case Qt::TextAlignmentRole:
        return int(qtAlignment(column.alignment));
    case Qt::BackgroundRole:
        // Cells the clerk cannot edit are grey, as locked cells are everywhere else.
        if (!(flags(index) & Qt::ItemIsEditable))
            return fromBgr(ui::colors::LockedGrey);
        return {};
    default:
        return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(shownColumns_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const ui::GridColumn& column = grid_.columns().at(gridColumn(section));
    if (role == Qt::DisplayRole)
        return toQt(column.title.empty() ? column.field : column.title);
    if (role == Qt::TextAlignmentRole)
        return int(qtAlignment(column.alignment));
    return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!grid_.readOnly() && !grid_.columns().at(gridColumn(index.column())).readOnly)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The cell goes on showing what cellText() returns, so the typed text appears only once the
    // grid itself holds it.
    onEdit_(index.row(), grid_.columns().at(gridColumn(index.column())).field, value.toString());
    return true;
}

} // namespace qtview
