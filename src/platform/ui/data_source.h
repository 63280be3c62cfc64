#pragma once

#include "platform/ui/listener_list.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// The rows a grid shows: named fields, rows from 0, cell texts as they are displayed, and a
/// current row (the dataset's cursor). Implementations call changed() after any change.
class DataSource {
public:
    virtual ~DataSource();

    virtual std::vector<std::string> fieldNames() const = 0;
    virtual int rowCount() const = 0;
    /// The display text of one cell; throws platform::Error when the row or field does not
    /// exist.
    virtual std::string cellText(int row, std::string_view field) const = 0;
    /// Edits one cell with the clerk's text and posts the row; throws platform::Error when
    /// the text does not fit the field ("EConvertError") or the row or field does not exist.
    virtual void editCell(int row, std::string_view field, const std::string& text) = 0;

    /// The current row, -1 when there are no rows.
    virtual int currentRow() const;
    /// Makes `row` current (clamped to the rows).
    virtual void setCurrentRow(int row);

    /// Calls `listener` after every change; returns an id for unsubscribe.
    int subscribe(std::function<void()> listener);
    void unsubscribe(int id);

protected:
    /// Tells the subscribers that rows or cells changed.
    void changed();

private:
    int currentRow_ = -1;
    ListenerList<> listeners_;
};

/// Rows of texts kept in memory: what tests and the demo form bind grids to.
class MemoryDataSource : public DataSource {
public:
    explicit MemoryDataSource(std::vector<std::string> fields);

    /// Appends a row; missing trailing cells are empty, extra ones throw platform::Error.
    void appendRow(std::vector<std::string> cells);
    /// Removes every row.
    void clear();

    std::vector<std::string> fieldNames() const override { return fields_; }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    std::string cellText(int row, std::string_view field) const override;
    void editCell(int row, std::string_view field, const std::string& text) override;

private:
    std::size_t fieldIndex(std::string_view field) const;
    void checkRow(int row) const;

    std::vector<std::string> fields_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace ui
