#pragma once

#include "platform/dataset/field.h"
#include "platform/dataset/row_table.h"
#include "platform/ui/data_source.h"
#include "platform/ui/listener_list.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dataset {

/// An in-memory client dataset: typed fields, rows in the order they were added (no key, no
/// index, duplicates allowed), a cursor with first/next/eof, and the edit cycle append or edit,
/// set values, post. A text longer than its field's size is cut to that size (in characters)
/// when it is set. It is also the data source of a grid: cells show their display text and the
/// clerk's cell edits go through edit and post.
///
/// Misuse throws platform::Error ("EDatabaseError") with the platform's messages: setting a
/// value outside edit or insert mode, deleting or editing on an empty dataset, an unknown
/// field, a value of another type than its field's.
class ClientDataSet : public ui::DataSource {
public:
    enum class State { Browse, Edit, Insert };

    explicit ClientDataSet(std::vector<FieldDef> fields);

    const std::vector<FieldDef>& fields() const { return fields_; }
    /// The position of the field named `name` (any letter case); throws platform::Error
    /// ("EDatabaseError") "Field 'name' not found" when there is none.
    int fieldIndex(std::string_view name) const;

    /// Every posted row, in list order.
    const RowTable& rows() const { return rows_; }
    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    /// Replaces every row (a list loaded from a file); texts are cut to their fields, the
    /// cursor goes to the first row and no post is reported. Throws platform::Error
    /// ("EDatabaseError") naming the row and field when a row does not fit the fields; the
    /// rows are then unchanged.
    void replaceRows(RowTable rows);
    /// Removes every row; no post is reported.
    void emptyDataSet();

    // The cursor.
    /// Stands on the first row; eof is then true only for an empty dataset.
    void first();
    /// Moves to the next row; past the last one eof turns true and the last row stays current.
    void next();
    bool eof() const { return eof_ || rows_.empty(); }
    /// The current row from 0, -1 when there are no rows.
    int recNo() const { return rows_.empty() ? -1 : current_; }

    // The edit cycle.
    State state() const { return state_; }
    /// A new empty row at the end, in insert mode until post.
    void append();
    /// Puts the current row in edit mode; throws on an empty dataset.
    void edit();
    /// Stores the row being edited or appended and reports the post to the listeners; nothing
    /// in browse mode.
    void post();
    /// Forgets the changes of the row being edited, or the row being appended.
    void cancel();
    /// Deletes the current row (the next one becomes current); throws platform::Error
    /// ("EDatabaseError") "Cannot perform this operation on an empty dataset" when there is no
    /// row.
    void deleteRecord();

    // Values of the current row (the edit buffer while editing). Empty is not 0.
    const Value& value(std::string_view field) const;
    bool isNull(std::string_view field) const;
    /// The whole number; 0 when empty. Throws for a field of another type.
    std::int32_t asInteger(std::string_view field) const;
    /// The double (a whole number field converts); 0 when empty.
    double asFloat(std::string_view field) const;
    /// The text (numbers in their display form without format); empty when empty.
    std::string asString(std::string_view field) const;
    /// Sets a value of the field's type, or empty; a text is cut to the field's size. Only in
    /// edit or insert mode.
    void setValue(std::string_view field, Value value);
    void setInteger(std::string_view field, std::int32_t value) { setValue(field, value); }
    void setFloat(std::string_view field, double value) { setValue(field, value); }
    void setString(std::string_view field, std::string value) { setValue(field, std::move(value)); }
    void clear(std::string_view field) { setValue(field, std::monostate{}); }

    /// From now on, a value set in the edit cycle (setValue, editCell) that `check` gives a
    /// reason for is refused: the row's edit is cancelled, so the row keeps the values it had (an
    /// appended row is dropped), and platform::Error ("EDatabaseError") "'value' reason (field
    /// Name)" is thrown. The check sees a text before it is cut to its field; empty values and
    /// rows replaced whole (replaceRows) are not checked.
    void setValueCheck(ValueCheck check) { check_ = std::move(check); }

    /// The display pattern of a number field ("0.00", see ui::formatFloat); empty shows the
    /// number in its shortest form.
    void setDisplayFormat(std::string_view field, std::string pattern);

    /// Calls `listener` after every post (the counter of the list window); returns an id.
    int subscribePost(std::function<void()> listener) { return postListeners_.add(listener); }

    // ui::DataSource.
    std::vector<std::string> fieldNames() const override;
    int rowCount() const override { return recordCount(); }
    /// The display text: an empty value shows "", a double its display format with the decimal
    /// comma.
    std::string cellText(int row, std::string_view field) const override;
    /// Edits the row with the clerk's text and posts it: an empty text empties the field, a
    /// number field reads a whole number or a decimal with the comma; a text that is not one
    /// throws platform::Error ("EConvertError"), and a value the check refuses throws as
    /// setValue does, quoting the text; the row keeps its value.
    void editCell(int row, std::string_view field, const std::string& text) override;
    int currentRow() const override { return recNo(); }
    void setCurrentRow(int row) override;

private:
    const Row& currentValues() const;
    std::string displayText(int field, const Value& value) const;
    Value fitted(int field, Value value) const;
    /// setValue with `shown` quoting the value when the check refuses it.
    void store(int field, Value value, std::string_view shown);

    std::vector<FieldDef> fields_;
    std::map<int, std::string> displayFormats_;
    ValueCheck check_;
    RowTable rows_;
    Row buffer_;
    // The current row as values, read from rows_ when the cursor reaches it.
    mutable Row cached_;
    mutable int cachedRow_ = -1;
    State state_ = State::Browse;
    int current_ = 0;
    bool eof_ = false;
    ui::ListenerList<> postListeners_;
};

/// The value a clerk's text gives a field of type `def`: empty for an empty text, a whole
/// number (one sign), a decimal read with the comma (no thousands "."), or the text cut to its
/// size.
/// Throws platform::Error ("EConvertError") "'text' is not a valid integer value" or "... valid
/// floating point value".
Value valueFromText(const FieldDef& def, std::string_view text);

/// The text cut to `size` characters (UTF-8 aware); unchanged when size is 0 or less.
std::string cutToSize(std::string text, int size);

} // namespace dataset
