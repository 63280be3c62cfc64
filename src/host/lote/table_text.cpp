/*
 * Lays out text tables and formats the cells that go into them, with numbers going through
 * ui::formatFixed.
 */
#include "host/lote/table_text.h"

#include "platform/ui/number_format.h"
#include "platform/ui/utf8.h"

#include <algorithm>
#include <ostream>

namespace lote {
namespace {

// Counts decoded characters, not bytes: "NÃO" is 3 wide though it takes 4 bytes, so accents don't
// shift the columns.
std::size_t width(const std::string& text) {
    return ui::decodeUtf8(text).size();
}

} // namespace

void printTable(std::ostream& out, const Table& table) {
    std::vector<std::size_t> widths;
    for (const auto& line : table) {
        // Lines may differ in length; the widths only ever grow to the longest.
        widths.resize(std::max(widths.size(), line.size()));
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], width(line[c]));
    }
    for (const auto& line : table) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            text += line[c];
            // A 3-wide cell in a 6-wide column gets 5 blanks.
            if (c + 1 < line.size())
                text += std::string(widths[c] - width(line[c]) + 2, ' ');
        }
        // Empty last cells would leave padding behind. For a line all blank, npos + 1 wraps to 0
        // and gives an empty string.
        out << text.substr(0, text.find_last_not_of(' ') + 1) << "\n";
    }
}

std::string oneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const bool end = c == '\r' || c == '\n';
        // "a\r\n\r\nb" becomes "a b"; leading line ends vanish, a trailing one leaves a blank.
        if (!end)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    return line;
}

std::string joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const auto& message : messages)
        text += (text.empty() ? "" : " | ") + oneLine(message);
    return text;
}

std::string money(double value) {
    return ui::formatFixed(value, 2, true);
}

std::string sixPrices(const std::array<double, 6>& prices) {
    std::string text;
    for (const double price : prices)
        text += (text.empty() ? "" : " ") + (price > 0 ? money(price) : std::string("-"));
    return text;
}

std::string percent(double value) {
    // Zero counts as a rise, "+0,00 %"; a negative value brings its own sign.
    return (value >= 0 ? "+" : "") + ui::formatFixed(value, 2, true) + " %";
}

} // namespace lote
