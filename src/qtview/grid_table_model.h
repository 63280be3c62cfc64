#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

namespace ui {
class Grid;
}

namespace qtview {

/// The rows of a grid's data source as a Qt table: the grid's visible columns, their titles
/// and alignment, the cells' display texts. An edit the clerk posts is handed to `onEdit`.
class GridTableModel : public QAbstractTableModel {
public:
    using EditHandler = std::function<void(int row, const std::string& field, const QString&)>;

    GridTableModel(const ui::Grid& grid, EditHandler onEdit, QObject* parent = nullptr);

    /// Reads the grid again after a change: a new shape (columns, row count) resets the
    /// table, otherwise only the cells repaint.
    void refresh();
    /// The grid column shown in table column `column`.
    int gridColumn(int column) const { return shownColumns_.at(column); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::vector<int> visibleColumns() const;

    const ui::Grid& grid_;
    EditHandler onEdit_;
    std::vector<int> shownColumns_;
    int rows_ = 0;
};

} // namespace qtview
