/*
 * Turns typed digits, arrow keys and program calls into changes of one stored date. Typed values
 * gather in typing_, which outlives a completed section, so a day that fits no date yet is tried
 * again with the next month. The clerk's changes go through changeByClerk, which fires onChange;
 * setDate goes straight to store, which does not. Setting a date, selecting a section, stepping
 * and focus changes clear typing_ first, or old values would mix into the new edit.
 */
#include "platform/ui/date_picker.h"

#include "platform/ui/keys.h"

#include <algorithm>

namespace ui {
namespace {

using Section = DatePicker::Section;

bool isSeparator(char32_t key) {
    return key == U'/' || key == U'.' || key == U',' || key == U'-';
}

/// A year typed with one or two digits, in the hundred years the Windows platform assumes.
int fullYear(int typed) {
    return typed < 30 ? 2000 + typed : 1900 + typed;
}

/// The value within 1..count that lies `by` steps from `value`, going round.
int stepRound(int value, int by, int count) {
    // The second remainder is needed because % keeps the sign of a negative number. With count 31,
    // value 1 and step -1 give -1, then 30, then 31; value 31 and step 1 give 1.
    return ((value - 1 + by) % count + count) % count + 1;
}

} // namespace

DatePicker::DatePicker(std::string name) : Control(Kind::DatePicker, std::move(name)) {
    storeText(os::formatDate(date_));
}

bool DatePicker::store(os::Date date) {
    // The false returned here is what keeps changeByClerk from firing onChange for a date that
    // stays the same.
    if (date == date_)
        return false;
    date_ = date;
    storeText(os::formatDate(date_));
    notify(Property::Date);
    return true;
}

void DatePicker::setDate(os::Date date) {
    endTyping();
    store(date);
}

void DatePicker::setText(std::string text) {
    // The text is parsed before setDate runs, so a text that throws leaves both the date and the
    // clerk's typing as they were.
    setDate(os::parseDate(text));
}

void DatePicker::clerkSetDate(os::Date date) {
    endTyping();
    changeByClerk(date);
}

void DatePicker::changeByClerk(os::Date date) {
    if (store(date))
        fireChange();
}

void DatePicker::selectSection(Section section) {
    // Typing ends even when the section is selected already, so the next digit there begins a new
    // number.
    endTyping();
    moveToSection(section);
}

void DatePicker::moveToSection(Section section) {
    if (section == section_)
        return;
    section_ = section;
    notify(Property::Selection);
}

int DatePicker::selStart() const {
    switch (section_) {
    case Section::Day:
        return 0;
    case Section::Month:
        return 3;
    case Section::Year:
        break;
    }
    return 6;
}

int DatePicker::selLength() const {
    return section_ == Section::Year ? static_cast<int>(text().size()) - 6 : 2;
}

bool DatePicker::defaultKeyPress(char32_t key) {
    if (key >= U'0' && key <= U'9') {
        typeDigit(key);
        return true;
    }
    if (isSeparator(key)) {
        // A separator with no digits before it does nothing. Typing 5/ completes the day at the 5,
        // so the slash must not skip the month.
        if (!typing_.digits.empty())
            completeSection();
        return true;
    }
    return key >= 32;
}

void DatePicker::typeDigit(char32_t digit) {
    // Only the first digit of a section records the date, since each later digit may already have
    // changed it.
    if (typing_.digits.empty())
        typing_.sectionStart = date_;
    typing_.digits += static_cast<char>(digit);
    const int value = std::stoi(typing_.digits);
    const auto count = typing_.digits.size();
    bool complete = false;
    switch (section_) {
    case Section::Day:
        typing_.day = value;
        complete = count == 2 || value >= 4;
        break;
    case Section::Month:
        typing_.month = value;
        complete = count == 2 || value >= 2;
        break;
    case Section::Year:
        // Each value is tried at once, so typing 2024 passes through 2002, 2020 and 202.
        typing_.year = count <= 2 ? fullYear(value) : value;
        complete = count == 4;
        break;
    }
    tryTyped();
    if (complete)
        completeSection();
}

bool DatePicker::tryTyped() {
    // A section not typed yet takes its value from the date shown.
    const int year = typing_.year.value_or(date_.year());
    const int month = typing_.month.value_or(date_.month());
    const int day = typing_.day.value_or(date_.day());
    if (!os::dateExists(year, month, day))
        return false;
    changeByClerk(os::Date::fromYmd(year, month, day));
    return true;
}

void DatePicker::completeSection() {
    // The next digit begins a new number, also after the year, where the selection stays.
    typing_.digits.clear();
    // A section whose value makes no date goes back to what it was before it was typed,
    // even where its first digit alone made one (3 of 31 in February).
    if (!tryTyped())
        changeByClerk(typing_.sectionStart);
    // A value no date has (day 0, month 13) is forgotten; one that fits another month or
    // year stays, for the sections still to come.
    const auto forgetOutside = [](std::optional<int>& typed, int last) {
        if (typed && (*typed < 1 || *typed > last))
            typed.reset();
    };
    // From 15/02, typing 31 goes back to 15/02 but keeps day 31, as it lies within 1 to 31. Month
    // 03 then makes 31/03.
    forgetOutside(typing_.day, 31);
    forgetOutside(typing_.month, 12);
    forgetOutside(typing_.year, 9999);
    if (section_ == Section::Day)
        moveToSection(Section::Month);
    else if (section_ == Section::Month)
        moveToSection(Section::Year);
}

bool DatePicker::defaultNavigationKey(int key) {
    switch (key) {
    case keys::Left:
    case keys::Right: {
        endTyping();
        const int moved = static_cast<int>(section_) + (key == keys::Right ? 1 : -1);
        // The arithmetic relies on Section listing day, month and year in the order they stand in
        // the text.
        moveToSection(static_cast<Section>(std::clamp(moved, 0, 2)));
        return true;
    }
    case keys::Up:
    case keys::Down:
        endTyping();
        step(key == keys::Up ? 1 : -1);
        return true;
    default:
        return false;
    }
}

void DatePicker::step(int by) {
    int year = date_.year();
    int month = date_.month();
    int day = date_.day();
    switch (section_) {
    case Section::Day:
        day = stepRound(day, by, os::daysInMonth(year, month));
        break;
    case Section::Month:
        month = stepRound(month, by, 12);
        break;
    case Section::Year:
        year = std::clamp(year + by, 1, 9999);
        break;
    }
    day = std::min(day, os::daysInMonth(year, month));
    changeByClerk(os::Date::fromYmd(year, month, day));
}

void DatePicker::focusEntering(bool byMouse) {
    endTyping();
    if (!byMouse)
        moveToSection(Section::Day);
}

void DatePicker::focusLeaving() {
    endTyping();
}

} // namespace ui
