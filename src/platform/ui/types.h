#pragma once

#include <string_view>

namespace ui {

/// The kinds of control a form can hold.
enum class Kind {
    Label,
    Edit,
    NumericEdit,
    CheckBox,
    RadioButton,
    ComboBox,
    Button,
    SpeedButton,
    Panel,
    GroupBox,
    DatePicker,
    SpinEdit,
    Grid,
    PopupMenu,
    MenuItem,
};

/// The name of a kind as scripts and error messages spell it ("NumericEdit").
std::string_view kindName(Kind kind);

/// What changed on a control or a form; a view repaints only that.
enum class Property {
    Text,
    Enabled,
    Visible,
    ReadOnly,
    TabStop,
    TabOrder,
    Color,
    FontColor,
    Font,
    Geometry,
    Hint,
    Alignment,
    Selection,
    Checked,
    Items,
    ItemIndex,
    Date,
    Columns,
    Rows,
    CurrentRow,
    Popup,
    Default,
    Caption,
    Focus,
    KeyPreview,
    Busy,
    Border,
};

/// Position and size in pixels, relative to the parent's client area.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

/// How a control's text lines up inside it.
enum class Alignment { Left, Right, Center };

/// Colours as the Windows platform writes them: an integer 0x00BBGGRR.
namespace colors {
inline constexpr int Black = 0;
inline constexpr int Red = 255;
inline constexpr int Blue = 16711680;
inline constexpr int White = 16777215;
/// RGB 221,221,221: the grey of a locked cell.
inline constexpr int LockedGrey = 14540253;
/// RGB 240,240,240: the face of buttons, panels and labels.
inline constexpr int ButtonFace = 15790320;
/// RGB 0,120,215: the highlight of selected text and of a focused frame.
inline constexpr int Highlight = 14120960;
} // namespace colors

/// The result a modal form closes with.
enum class ModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No };

} // namespace ui
