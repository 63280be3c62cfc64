/*
 * Presents the rows of a data source that the grid does not own and passes the clerk's edits on to
 * it. The grid stores only its columns; row counts and cell texts are fetched from the source on
 * each call. A change in the source comes back through the subscription as a Rows notice. The
 * source must outlive the grid or be unbound first, because the grid unsubscribes through its
 * pointer.
 */
#include "platform/ui/grid.h"

#include "platform/error.h"
#include "platform/ui/form.h"
#include "platform/ui/script_error.h"

#include <algorithm>

namespace ui {

Grid::Grid(std::string name) : Control(Kind::Grid, std::move(name)) {}

// The listener captures this grid, so it has to be gone before the grid is.
Grid::~Grid() {
    if (source_ != nullptr)
        source_->unsubscribe(subscription_);
}

void Grid::setDataSource(DataSource* source) {
    // Leaving the old source first also makes binding the same source again harmless: it ends with
    // one subscription.
    if (source_ != nullptr)
        source_->unsubscribe(subscription_);
    source_ = source;
    if (source_ != nullptr)
        subscription_ = source_->subscribe([this] { notify(Property::Rows); });
    // Sent on unbinding too, since the row count then drops to 0.
    notify(Property::Rows);
}

void Grid::setColumns(std::vector<GridColumn> columns) {
    columns_ = std::move(columns);
    notify(Property::Columns);
}

int Grid::columnIndex(std::string_view field) const {
    const auto found = std::find_if(columns_.begin(), columns_.end(),
                                    [field](const GridColumn& c) { return c.field == field; });
    return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

void Grid::setColumnVisible(std::string_view field, bool visible) {
    const int index = columnIndex(field);
    if (index < 0)
        throw platform::Error("EDatabaseError",
                              name() + " has no column for field " + std::string(field));
    // An unchanged state sends no notice.
    if (columns_[index].visible == visible)
        return;
    columns_[index].visible = visible;
    notify(Property::Columns);
}

int Grid::rowCount() const {
    return source_ != nullptr ? source_->rowCount() : 0;
}

std::string Grid::cellText(int row, std::string_view field) const {
    if (source_ == nullptr)
        throw platform::Error("EDatabaseError", name() + " has no data source");
    return source_->cellText(row, field);
}

// All checks come before the first change, so a ScriptError thrown here leaves focus, current row
// and data as they were.
void Grid::clerkEditCell(int row, std::string_view field, const std::string& text) {
    // Messages count rows from 1: row 0 is reported as "row 1".
    const std::string where = name() + " row " + std::to_string(row + 1) + " " + std::string(field);
    if (source_ == nullptr)
        throw ScriptError(name() + " has no data source");
    const int column = columnIndex(field);
    if (column < 0 || !columns_[column].visible)
        throw ScriptError(name() + " shows no column " + std::string(field));
    if (readOnly() || columns_[column].readOnly)
        throw ScriptError(where + " is read-only");
    if (row < 0 || row >= source_->rowCount())
        throw ScriptError(where + ": the grid has " + std::to_string(source_->rowCount()) +
                          " rows");
    // Moving the focus runs the exit event of the control that had it, before the row changes.
    if (form() != nullptr && canFocus())
        form()->focus(*this);
    source_->setCurrentRow(row);
    // If the source rejects the text, the focus and the current row have already moved and are not
    // put back.
    source_->editCell(row, field, text);
}

} // namespace ui
