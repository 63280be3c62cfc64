/*
 * Checks the conversion between UTF-8 and Windows-1252 in both directions, including what happens
 * to text that has no equivalent.
 */
#include "platform/os/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    // Includes the few bytes to which Windows-1252 assigns no character; they too must survive the
    // round trip.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = os::cp1252ToUtf8(all);
    EXPECT_TRUE(os::isValidUtf8(utf8));
    EXPECT_EQ(os::utf8ToCp1252(utf8), all);
}

TEST(Cp1252, MapsTheLettersOfTheStoresBothWays) {
    struct Case {
        const char* utf8;
        const char* ansi;
    };
    // Some literals are split because a hex escape takes as many hex digits as follow: in
    // "\xC7EDA" the letters E, D and A would be read as part of the number.
    for (const Case& c :
         {Case{"MARUÇEDA", "MARU\xC7"
                           "EDA"},
          Case{"ã", "\xE3"}, Case{"€ 1,00", "\x80 1,00"}, Case{"Descrição", "Descri\xE7\xE3o"},
          Case{"“aspas” – …", "\x93"
                              "aspas\x94 \x96 \x85"}}) {
        EXPECT_EQ(os::utf8ToCp1252(c.utf8), c.ansi) << c.utf8;
        EXPECT_EQ(os::cp1252ToUtf8(c.ansi), c.utf8) << c.utf8;
    }
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(os::utf8ToCp1252("a\xE6\x97\xA5z"), "a?z"); // a CJK character
    EXPECT_EQ(os::utf8ToCp1252("\xF0\x9F\x98\x80"), "?"); // an emoji
    EXPECT_EQ(os::utf8ToCp1252("\xC2\x80"), "?");         // U+0080: 0x80 is the euro
    EXPECT_EQ(os::utf8ToCp1252("x\xC7y"), "x?y");         // a lone lead byte
    EXPECT_EQ(os::utf8ToCp1252("\xC0\xAF"), "??");        // an overlong "/"
    EXPECT_EQ(os::utf8ToCp1252("\xED\xA0\x80"), "???");   // a surrogate
    EXPECT_EQ(os::utf8ToCp1252("\xE2\x82"), "??");        // cut short
    EXPECT_FALSE(os::isValidUtf8("MARU\xC7"
                                 "EDA"));
    EXPECT_TRUE(os::isValidUtf8("MARUÇEDA"));
}
