#pragma once

#include <cstddef>
#include <cstdint>

namespace workbook {

// Bounds that keep a hostile file's work and memory small; a real sheet never reaches them.
// A workbook file of a million full lines takes some hundred megabytes in any format.
inline constexpr std::uint64_t kMaxWorkbookFileBytes = 1ull << 30;
inline constexpr int kMaxLines = 1'048'576; // the last line Excel has
inline constexpr int kMaxColumns = 16'384;  // XFD, the last column Excel has
// A cell holds at most 32 767 characters in Excel, each at most 4 bytes of UTF-8.
inline constexpr std::size_t kMaxTextBytes = 32'767 * 4;
// The shared strings of an .xlsx are kept whole; an empty one costs some 30 bytes against its
// 5 bytes of XML, so their number is bounded too (Excel itself makes a few hundred thousand).
inline constexpr std::size_t kMaxSharedStrings = 4'194'304;
// Elements nested deeper than this are refused: the parser keeps every open element, and the
// deepest part an office program writes (a cell's text in a grouped row) nests some twenty.
inline constexpr int kMaxXmlDepth = 256;
// An entry of a zip package may inflate to this much at most, and to at most this many times
// its stated size (the zip bombs).
inline constexpr std::uint64_t kMaxEntryBytes = 512ull << 20;
inline constexpr std::uint64_t kMaxInflationOverStated = 100;
// An .xls is read from the file as it is asked for; its size bounds its work and memory (its
// shared strings, its sector tables).
inline constexpr std::uint64_t kMaxXlsBytes = 512ull << 20;

} // namespace workbook
