#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace workbook {

/// How a text file of separated values writes the decimals of its numbers.
enum class DecimalMark {
    Comma, // 1.234,56, as Brazilian programs write them
    Point, // 1,234.56
};

/// The number a field holds written with `mark`: digits, optionally in groups of three
/// separated by the other mark after a first group of one to three digits that does not start
/// with 0, optionally the mark and decimals; a sign before, blanks around, and a percent sign
/// after (with blanks before it) for a hundredth of the number ("10 %" is 0,1). Nothing for any
/// other text.
std::optional<double> parseSeparatedNumber(std::string_view field, DecimalMark mark);

/// What the number fields of one file show of its decimal mark. A field that reads the same
/// with both marks ("7", "10%") shows nothing; one that reads with one mark alone ("12,5",
/// "1,234.5", "0.125") shows that mark; one that reads as two different numbers ("1.549": 1549
/// or 1,549) shows nothing either, but cannot be read until another field decides.
class DecimalMarkEvidence {
public:
    /// Takes in the field at `column` (from 1) of `line`.
    void see(std::string_view field, int column, int line);
    /// The mark the fields show: the comma when none shows one and none reads two ways. Throws
    /// platform::Error naming in `where` a field of each mark when both show, or the first field
    /// that reads two ways when none shows a mark.
    DecimalMark decide(std::string_view where) const;

private:
    struct Field {
        std::string cell;
        std::string text;
    };
    std::optional<Field> comma_;
    std::optional<Field> point_;
    std::optional<Field> twoWays_;
};

} // namespace workbook
