#pragma once

#include <string>

namespace workbook {

/// The value of one cell as a reader gives it: empty, a number or a UTF-8 text. Booleans come
/// as the numbers 1 and 0, dates and times as numbers holding their serial numbers (days since
/// 30/12/1899) and marked as dates, error cells as their text ("#N/A", "#DIV/0!").
class Cell {
public:
    enum class Kind { Empty, Number, Text };

    /// An empty cell.
    Cell() = default;
    static Cell ofNumber(double number) { return Cell(Kind::Number, number, {}); }
    static Cell ofText(std::string text) { return Cell(Kind::Text, 0, std::move(text)); }
    /// A number cell the sheet formats as a date or time; `serial` counts days since 30/12/1899.
    static Cell ofDate(double serial) {
        Cell cell(Kind::Number, serial, {});
        cell.date_ = true;
        return cell;
    }

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    /// True for a number the sheet shows as a date or time.
    bool isDate() const { return date_; }
    /// The number; 0 for a cell that is not a number.
    double number() const { return number_; }
    /// The text; empty for a cell that is not a text (a text cell may hold an empty text too).
    const std::string& text() const { return text_; }

    bool operator==(const Cell&) const = default;

private:
    Cell(Kind kind, double number, std::string text)
        : kind_(kind), number_(number), text_(std::move(text)) {}

    Kind kind_ = Kind::Empty;
    double number_ = 0;
    std::string text_;
    bool date_ = false;
};

} // namespace workbook
