/*
 * Keeps the selected index and the shown text in step: the setters end in storeText(), which
 * notifies listeners but fires no onChange. Only clerkPick() fires events, after the selection is
 * complete.
 */
#include "platform/ui/combo_box.h"

#include "platform/error.h"

#include <algorithm>

namespace ui {

ComboBox::ComboBox(std::string name, ComboStyle style)
    : Control(Kind::ComboBox, std::move(name)), style_(style) {}

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    notify(Property::Items);
    setItemIndex(-1);
}

void ComboBox::setItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        index = -1;
    if (index != itemIndex_) {
        itemIndex_ = index;
        notify(Property::ItemIndex);
    }
    // Runs even when the index is unchanged: a drop-down showing typed text already has index -1,
    // and selecting none must still empty it.
    storeText(index >= 0 ? items_[index] : std::string());
}

int ComboBox::indexOf(std::string_view text) const {
    const auto found = std::find(items_.begin(), items_.end(), text);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ComboBox::setText(std::string text) {
    const int index = indexOf(text);
    // A drop-down list given an unknown text passes -1 on and so ends up empty.
    if (style_ == ComboStyle::DropDownList || index >= 0) {
        setItemIndex(index);
        return;
    }
    if (itemIndex_ != -1) {
        itemIndex_ = -1;
        notify(Property::ItemIndex);
    }
    storeText(std::move(text));
}

void ComboBox::clerkPick(int index) {
    // Stricter than setItemIndex(): with 3 items, both -1 and 3 throw here.
    if (index < 0 || index >= static_cast<int>(items_.size()))
        throw platform::Error("EListError",
                              "List index out of bounds (" + std::to_string(index) + ")");
    setItemIndex(index);
    fireClick();
    fireChange();
}

bool ComboBox::defaultKeyPress(char32_t key) {
    return key >= 32;
}

} // namespace ui
