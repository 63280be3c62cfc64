#pragma once

#include "platform/ui/control.h"

#include <string>
#include <vector>

namespace ui {

/// DropDown: the clerk may type a text; DropDownList: the text is always the chosen item.
enum class ComboStyle { DropDown, DropDownList };

/// A combo box. Changes made by the program (items, item index, text) fire no event, as on
/// Windows, where the control notifies only the clerk's choices. The clerk's choice of an item
/// fires onClick and then onChange (the order of the Windows combo box, whose selection
/// notice clicks first and then reports the change).
class ComboBox : public Control {
public:
    explicit ComboBox(std::string name, ComboStyle style = ComboStyle::DropDownList);

    ComboStyle style() const { return style_; }
    const std::vector<std::string>& items() const { return items_; }
    /// Replaces the items; nothing is selected afterwards (a drop-down list's text empties).
    void setItems(std::vector<std::string> items);
    /// The selected item, -1 when none.
    int itemIndex() const { return itemIndex_; }
    /// Selects an item and shows its text; -1 or an index outside the items selects none (a
    /// drop-down list then shows an empty text). No event.
    void setItemIndex(int index);
    /// The index of the item equal to `text` (exact), -1 when there is none.
    int indexOf(std::string_view text) const;

    /// A drop-down list selects the item equal to the text (none when no item is equal); a
    /// drop-down shows the text and selects the equal item if any. No event.
    void setText(std::string text) override;

    /// The clerk picks item `index` from the list: the item is selected, then onClick, then
    /// onChange (also when the item was already selected).
    void clerkPick(int index);

    /// Typed characters are swallowed: the clerk chooses with clerkPick.
    bool defaultKeyPress(char32_t key) override;

protected:
    void clerkAction() override {}

private:
    ComboStyle style_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

} // namespace ui
