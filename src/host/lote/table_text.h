#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

namespace lote {

// What calc-lote's tables are made of.

/// Lines of cells; the first is the header.
using Table = std::vector<std::vector<std::string>>;

/// Columns padded to their widest cell, two blanks apart; the last column is not padded.
void printTable(std::ostream& out, const Table& table);

/// A message on one line: every run of line ends becomes one blank.
std::string oneLine(const std::string& text);

/// The messages on one line, " | " between them.
std::string joined(const std::vector<std::string>& messages);

/// Brazilian, two decimals: 1.234,56.
std::string money(double value);

/// Six prices; a level without a price (0 or below) is "-".
std::string sixPrices(const std::array<double, 6>& prices);

/// A change in %, with its sign and two decimals: "+12,50 %".
std::string percent(double value);

} // namespace lote
