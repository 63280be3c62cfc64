#pragma once

#include "platform/os/date.h"
#include "platform/ui/control.h"

#include <optional>
#include <string>

namespace ui {

/// A date field; its text is the date as dd/mm/yyyy, edited by the clerk section by section
/// (day, month, year) as the Windows date picker does. The date is always one that exists:
/// what the field shows is what it holds. Changes by the program fire no event; every change
/// by the clerk fires onChange.
class DatePicker : public Control {
public:
    /// The parts of the date the clerk edits one at a time.
    enum class Section { Day, Month, Year };

    /// A picker showing 1 January 1900 until set, its day selected.
    explicit DatePicker(std::string name);

    os::Date date() const { return date_; }
    /// The program sets the date; ends the clerk's typing, no event.
    void setDate(os::Date date);
    /// Reads exactly dd/mm/yyyy; throws platform::Error ("EConvertError") otherwise.
    void setText(std::string text) override;
    /// The clerk sets the date (the drop-down calendar's pick): as setDate, then onChange
    /// when the date changed.
    void clerkSetDate(os::Date date);

    /// The section the clerk's keys edit.
    Section section() const { return section_; }
    /// Selects a section (the clerk's click on it); ends the typing in the section before.
    void selectSection(Section section);
    /// Where the selected section lies in the text, in characters (day 0-2, month 3-2,
    /// year 6-4).
    int selStart() const;
    int selLength() const;

    /// Digits edit the selected section: its value is the digits typed into it so far and
    /// shows at once when the date exists. Two digits complete the day and the month (and a
    /// first digit no second one can follow: day 4 to 9, month 2 to 9), four the year, and a
    /// separator ("/", ".", ",", "-") completes a section begun; a completed section selects
    /// the next. A year of one or two digits counts in 1930 to 2029. A date that does not
    /// exist is not taken: a section completed with a value that makes none goes back to the
    /// value it had before it was typed, and what the clerk typed since the field was entered
    /// is tried again as the next sections are typed (31, then month 03, gives 31/03 even from
    /// February). Every other character is ignored.
    bool defaultKeyPress(char32_t key) override;
    /// Left and Right select the section before or after (none beyond the ends); Up and Down
    /// step the selected section by one, the day and the month going round within the month
    /// and the year, the day kept within the month reached (31/01 and month up: 28/02).
    bool defaultNavigationKey(int key) override;

protected:
    /// Entered any way but by a click, the day is selected; the typing starts afresh.
    void focusEntering(bool byMouse) override;
    void focusLeaving() override;

private:
    /// What the clerk typed since the typing began: each section's typed value, and the
    /// digits of the section being typed.
    struct Typing {
        std::optional<int> day;
        std::optional<int> month;
        std::optional<int> year;
        std::string digits;
        /// The date when the typing of the section began.
        os::Date sectionStart;
    };

    void typeDigit(char32_t digit);
    /// Takes the typed values when they make a date that exists; false when they do not.
    bool tryTyped();
    void completeSection();
    void endTyping() { typing_ = {}; }
    void step(int by);
    /// Shows the date; false when it is the date shown already.
    bool store(os::Date date);
    /// Sets a date the clerk made, with onChange when it differs.
    void changeByClerk(os::Date date);
    void moveToSection(Section section);

    os::Date date_;
    Section section_ = Section::Day;
    Typing typing_;
};

} // namespace ui
