// The clerk edits a date section by section, as in the Windows date picker, and the picker
// never holds a day that does not exist.

#include "form_fixture.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/keys.h"

#include <gmock/gmock.h>
#include <span>

using ui::DatePicker;
using ui::Kind;
using Section = ui::DatePicker::Section;

namespace {

/// Typed into the picker showing `shown`, entered by the keyboard: what it shows then and the
/// section it has selected.
struct TypedCase {
    const char* shown;
    const char* typed;
    const char* expected;
    Section section;
};

class DateTyping : public FormFixture {
protected:
    DateTyping()
        : form(makeForm({
              {.kind = Kind::Edit, .name = "eCodigo"},
              {.kind = Kind::DatePicker, .name = "eData"},
              {.kind = Kind::Edit, .name = "eNF"},
          })),
          picker(form.get<DatePicker>("eData")) {
        picker.onChange = [this] { changes.push_back(picker.text()); };
    }

    /// The picker showing `shown`, entered by the keyboard (its day selected).
    void enterWith(const char* shown) {
        form.focus(form.control("eCodigo"));
        picker.setText(shown);
        form.focus(picker);
        changes.clear();
    }

    void expectTyped(std::span<const TypedCase> cases) {
        for (const TypedCase& c : cases) {
            enterWith(c.shown);
            form.typeText(c.typed);
            EXPECT_EQ(picker.text(), c.expected) << c.shown << " + " << c.typed;
            EXPECT_EQ(picker.section(), c.section) << c.shown << " + " << c.typed;
            EXPECT_EQ(picker.text(), os::formatDate(picker.date()));
        }
    }

    ui::Form& form;
    DatePicker& picker;
    std::vector<std::string> changes;
};

TEST_F(DateTyping, DigitsFillTheSectionsOneAfterTheOther) {
    const TypedCase cases[] = {
        {"01/01/1900", "24032026", "24/03/2026", Section::Year},
        {"01/01/1900", "24/03/2026", "24/03/2026", Section::Year},
        // One digit and a separator, or a digit no second one can follow, complete a section.
        {"01/01/1900", "4/3/26", "04/03/2026", Section::Year},
        {"01/01/1900", "4326", "04/03/2026", Section::Year},
        {"01/01/1900", "1.5", "01/05/1900", Section::Year},
        {"01/01/1900", "5/1/95", "05/01/1995", Section::Year},
        {"10/10/2010", "1x,", "01/10/2010", Section::Month},
        // A separator with no digit typed before it changes nothing.
        {"10/10/2010", "//26", "26/10/2010", Section::Month},
        // The year shows as it is typed; the fourth digit completes it and it stays selected.
        {"10/10/2010", "1010202", "10/10/0202", Section::Year},
        {"10/10/2010", "101020265", "10/10/2005", Section::Year},
    };
    expectTyped(cases);
}

TEST_F(DateTyping, ADayThatDoesNotExistIsRefused) {
    const TypedCase cases[] = {
        // No 31 February: the day goes back to what it was, the month is selected.
        {"15/02/2026", "31", "15/02/2026", Section::Month},
        {"15/03/2026", "310226", "31/03/2026", Section::Year},
        {"01/01/2024", "29022025", "29/02/2024", Section::Year},
        {"10/10/2010", "00", "10/10/2010", Section::Month},
        {"10/10/2010", "1013", "10/10/2010", Section::Year},
        {"10/10/2010", "10100000", "10/10/2010", Section::Year},
        // What was typed waits for the sections after it: 31, then March.
        {"15/02/2026", "3103", "31/03/2026", Section::Year},
        {"15/03/2026", "29022028", "29/02/2028", Section::Year},
        // Day 00 is forgotten at once; the month typed after it stands.
        {"10/10/2010", "0012", "10/12/2010", Section::Year},
    };
    expectTyped(cases);
}

TEST_F(DateTyping, EveryChangeByTheClerkFiresChangeAndTheProgramsNone) {
    enterWith("15/02/2026");
    form.typeText("05");
    picker.selectSection(Section::Day);
    form.typeText("31");
    EXPECT_THAT(changes, testing::ElementsAre("05/02/2026", "03/02/2026", "05/02/2026"));
    changes.clear();
    picker.setDate(os::Date::fromYmd(2026, 3, 1));
    picker.clerkSetDate(os::Date::fromYmd(2026, 3, 1));
    EXPECT_TRUE(changes.empty());
    picker.clerkSetDate(os::Date::fromYmd(2026, 3, 2));
    EXPECT_THAT(changes, testing::ElementsAre("02/03/2026"));
}

TEST_F(DateTyping, ArrowsMoveBetweenAndStepTheSections) {
    struct StepCase {
        const char* shown;
        int rights;
        int key;
        const char* expected;
    };
    const StepCase cases[] = {
        {"31/12/2024", 0, ui::keys::Up, "01/12/2024"},
        {"01/03/2024", 0, ui::keys::Down, "31/03/2024"},
        {"31/01/2024", 1, ui::keys::Up, "29/02/2024"},
        {"15/01/2024", 1, ui::keys::Down, "15/12/2024"},
        {"29/02/2024", 2, ui::keys::Up, "28/02/2025"},
        {"31/12/9999", 2, ui::keys::Up, "31/12/9999"},
        // Beyond the last section Right stays on the year.
        {"29/02/2024", 3, ui::keys::Down, "28/02/2023"},
    };
    for (const StepCase& c : cases) {
        enterWith(c.shown);
        for (int i = 0; i < c.rights; ++i)
            EXPECT_FALSE(form.key(ui::keys::Right));
        EXPECT_FALSE(form.key(c.key));
        EXPECT_EQ(picker.text(), c.expected) << c.shown;
    }
    enterWith("10/10/2010");
    form.key(ui::keys::Left);
    EXPECT_EQ(picker.section(), Section::Day);
    form.key(ui::keys::Right);
    form.key(ui::keys::Right);
    EXPECT_EQ(picker.section(), Section::Year);
    EXPECT_EQ(picker.selStart(), 6);
    EXPECT_EQ(picker.selLength(), 4);
    form.key(ui::keys::Left);
    EXPECT_EQ(picker.selStart(), 3);
    EXPECT_EQ(picker.selLength(), 2);
}

TEST_F(DateTyping, AnArrowOrAnotherSectionStartsTheTypingAfresh) {
    enterWith("10/10/2010");
    form.typeText("2");
    form.key(ui::keys::Right);
    form.key(ui::keys::Left);
    form.typeText("5");
    EXPECT_EQ(picker.text(), "05/10/2010");

    enterWith("10/10/2010");
    form.typeText("2");
    picker.selectSection(Section::Day);
    form.typeText("5");
    EXPECT_EQ(picker.text(), "05/10/2010");

    enterWith("10/10/2010");
    form.typeText("2");
    picker.setText("10/10/2010");
    form.typeText("5");
    EXPECT_EQ(picker.text(), "05/10/2010");
}

TEST_F(DateTyping, TheHandlersSeeEveryKeyFirst) {
    enterWith("10/10/2010");
    std::vector<int> seen;
    picker.onKeyDown = [&seen](int& key) {
        seen.push_back(key);
        if (key == ui::keys::Down)
            key = 0;
    };
    // As the sheet's handler does: "." becomes ",", which still ends a section.
    picker.onKeyPress = [](char32_t& key) {
        if (key == U'.')
            key = U',';
        if (key == U'9')
            key = 0;
    };
    form.typeText("1.9");
    EXPECT_FALSE(form.key(ui::keys::Down));
    EXPECT_EQ(picker.text(), "01/10/2010");
    EXPECT_EQ(picker.section(), Section::Month);
    EXPECT_THAT(seen, testing::ElementsAre('1', ui::keys::Period, '9', ui::keys::Down));
}

TEST_F(DateTyping, TabLeavesTheFieldAndEnteringItAgainSelectsTheDay) {
    logFocusEvents(form);
    enterWith("10/10/2010");
    form.key(ui::keys::Right);
    form.typeText("1");
    events.clear();
    form.key(ui::keys::Tab);
    EXPECT_EQ(form.activeControl(), &form.control("eNF"));
    EXPECT_THAT(events, testing::ElementsAre("exit eData", "enter eNF"));
    form.selectNext(&form.control("eNF"), false);
    EXPECT_EQ(picker.section(), Section::Day);
    form.typeText("2");
    EXPECT_EQ(picker.text(), "02/01/2010");

    // A click keeps the section the clerk clicked on (the view selects it).
    form.key(ui::keys::Right);
    form.focus(form.control("eNF"));
    form.focusByMouse(picker);
    EXPECT_EQ(picker.section(), Section::Month);
}

} // namespace
