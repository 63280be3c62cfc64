/*
 * Gives views a current row, change notices and cells addressed by field name. The base class
 * works from rowCount() alone, while the memory source keeps its rows as texts, each row as wide
 * as the field list. Changes to its rows end in changed(), which calls the subscribed listeners.
 */
#include "platform/ui/data_source.h"

#include "platform/error.h"

#include <algorithm>

namespace ui {

DataSource::~DataSource() = default;

int DataSource::currentRow() const {
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    // Clamped on reading because rows may have gone since the row was stored: a stored 5 with 3
    // rows left reads as 2.
    return std::clamp(currentRow_, 0, rows - 1);
}

void DataSource::setCurrentRow(int row) {
    const int rows = rowCount();
    // No rows must be handled apart, since std::clamp is undefined when the upper bound, here -1,
    // is below the lower.
    const int clamped = rows == 0 ? -1 : std::clamp(row, 0, rows - 1);
    if (clamped == currentRow_)
        return;
    currentRow_ = clamped;
    changed();
}

int DataSource::subscribe(std::function<void()> listener) {
    return listeners_.add(std::move(listener));
}

void DataSource::unsubscribe(int id) {
    listeners_.remove(id);
}

void DataSource::changed() {
    listeners_.call();
}

MemoryDataSource::MemoryDataSource(std::vector<std::string> fields) : fields_(std::move(fields)) {}

void MemoryDataSource::appendRow(std::vector<std::string> cells) {
    if (cells.size() > fields_.size())
        throw platform::Error("EDatabaseError", "a row of " + std::to_string(cells.size()) +
                                                    " cells for " + std::to_string(fields_.size()) +
                                                    " fields");
    // Fills a short row with empty cells: 2 cells for 3 fields leave the third empty, so a valid
    // field index fits every row.
    cells.resize(fields_.size());
    rows_.push_back(std::move(cells));
    changed();
}

void MemoryDataSource::clear() {
    rows_.clear();
    changed();
}

std::string MemoryDataSource::cellText(int row, std::string_view field) const {
    checkRow(row);
    return rows_[row][fieldIndex(field)];
}

void MemoryDataSource::editCell(int row, std::string_view field, const std::string& text) {
    // A bad row or an unknown field throws before anything is stored or announced.
    checkRow(row);
    rows_[row][fieldIndex(field)] = text;
    changed();
}

std::size_t MemoryDataSource::fieldIndex(std::string_view field) const {
    const auto found = std::find(fields_.begin(), fields_.end(), field);
    if (found == fields_.end())
        throw platform::Error("EDatabaseError", "Field '" + std::string(field) + "' not found");
    return static_cast<std::size_t>(found - fields_.begin());
}

void MemoryDataSource::checkRow(int row) const {
    if (row < 0 || row >= rowCount())
        throw platform::Error("EDatabaseError", "no row " + std::to_string(row + 1) + " in " +
                                                    std::to_string(rowCount()) + " rows");
}

} // namespace ui
