#pragma once

namespace ui {

/// Virtual key codes as the Windows platform numbers them.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;
inline constexpr int F6 = 117;
/// The full stop and comma keys of the main block (VK_OEM_PERIOD, VK_OEM_COMMA, VK_OEM_MINUS).
inline constexpr int Period = 190;
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
} // namespace keys

/// The virtual key that types `character`: digits and letters their upper-case ASCII code,
/// blank, "." "," "-" their keys, Backspace 8, Enter 13, Esc 27; 0 for any other character.
int virtualKeyOf(char32_t character);

/// The character a key types by itself: 8, 13 and 27 for Backspace, Enter and Esc, 0 for keys
/// that type nothing (Tab, F5, arrows).
char32_t characterOfKey(int virtualKey);

} // namespace ui
