#pragma once

#include "platform/ui/numeric_edit.h"
#include "platform/ui/types.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ui {

class Form;

/// One line of a form's layout, like an entry of a form file. Written with designated
/// initializers: {.kind = Kind::Edit, .name = "eCodigo", .parent = "AdvPanel1", .text = "0",
/// .geometry = {64, 8, 90, 21}}. Fields that do not apply to the kind are ignored.
struct ControlSpec {
    Kind kind{};
    std::string name{};
    /// The container's name; empty for the form itself. Declared before its children.
    std::string parent{};
    /// Caption or initial text.
    std::string text{};
    Rect geometry{};
    /// -1: after the siblings declared before it.
    int tabOrder = -1;
    bool enabled = true;
    bool visible = true;
    bool readOnly = false;
    /// Unset: the kind's default (edits, buttons, boxes, combos, pickers and grids are Tab
    /// stops; panels and group boxes are not).
    std::optional<bool> tabStop{};
    std::optional<int> color{};
    std::optional<int> fontColor{};
    bool fontBold = false;
    int fontSize = 0;
    Alignment alignment = Alignment::Left;
    std::string hint{};
    // Check boxes and radio buttons.
    bool checked = false;
    // Combo boxes.
    std::vector<std::string> items{};
    int itemIndex = -1;
    bool dropDownList = true;
    // Numeric edits.
    int decimals = 2;
    NumberDisplay display = NumberDisplay::Money;
    // Edits.
    int maxLength = 0;
    bool upperCase = false;
    // Panels: a flat frame instead of the bevel when the width is above 0.
    int borderWidth = 0;
    int borderColor = colors::Highlight;
    // Buttons.
    bool isDefault = false;
    bool isCancel = false;
    ModalResult modalResult = ModalResult::None;
};

/// Adds the controls of `layout` to `form` in order, with their initial state. Throws
/// platform::Error naming the form and the control on a duplicate name or an unknown parent.
void declare(Form& form, std::span<const ControlSpec> layout);

} // namespace ui
