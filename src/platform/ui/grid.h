#pragma once

#include "platform/ui/control.h"
#include "platform/ui/data_source.h"

#include <string>
#include <vector>

namespace ui {

/// One column of a grid, bound to a field of the data source.
struct GridColumn {
    std::string field{};
    std::string title{};
    bool readOnly = false;
    bool visible = true;
    int width = 64;
    Alignment alignment = Alignment::Left;
};

/// A grid bound to a data source; it shows the source's rows and edits its cells in place.
class Grid : public Control {
public:
    explicit Grid(std::string name);
    ~Grid() override;

    /// Binds the grid to `source` (not owned; null unbinds); the grid follows its changes.
    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }

    const std::vector<GridColumn>& columns() const { return columns_; }
    void setColumns(std::vector<GridColumn> columns);
    /// The first column bound to `field`, -1 when none.
    int columnIndex(std::string_view field) const;
    /// Shows or hides the first column bound to `field`; throws platform::Error when none.
    void setColumnVisible(std::string_view field, bool visible);

    /// The source's rows; 0 when unbound.
    int rowCount() const;
    /// A cell's display text (rows from 0); throws platform::Error when unbound or out of range.
    std::string cellText(int row, std::string_view field) const;

    /// The clerk edits a cell (rows from 0) and posts it: the grid takes the focus, the row
    /// becomes current, the source takes the text. Throws ScriptError when the clerk could not
    /// do that (grid or column read-only, no such shown column or row); the source's own errors
    /// (a text that does not fit the field) pass through.
    void clerkEditCell(int row, std::string_view field, const std::string& text);

private:
    DataSource* source_ = nullptr;
    int subscription_ = 0;
    std::vector<GridColumn> columns_;
};

} // namespace ui
