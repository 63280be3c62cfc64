/*
 * Checks how the host's command line is parsed and how its ANSI strings are laid out in memory.
 */
#include "ansi_string.h"
#include "host_options.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace host {
namespace {

TEST(HostOptions, ReadsEveryOption) {
    const HostOptions options = parseHostOptions(
        {"--home", "/h", "--user", "ana", "--password-file", "/tmp/pw", "--db", "srv:/d/l.fdb",
         "--library", "/x/libcalculos.so", "--open", "--grab", "out.png"});
    EXPECT_EQ(options.home, "/h");
    EXPECT_EQ(options.user, "ana");
    EXPECT_EQ(options.passwordFile, "/tmp/pw");
    EXPECT_EQ(options.database, "srv:/d/l.fdb");
    EXPECT_EQ(options.library, "/x/libcalculos.so");
    EXPECT_TRUE(options.open);
    EXPECT_EQ(options.grab, "out.png");
}

TEST(HostOptions, RefusesWhatItCannotUse) {
    // The last two hold well-formed options that the test above accepts in company; here they are
    // refused because they stand alone.
    const std::array<std::vector<std::string>, 6> refused{{
        {"--password", "secret"},
        {"--home"},
        {"--user"},
        {"--verbose"},
        {"--password-file", "/tmp/pw"},
        {"--grab", "out.png"},
    }};
    for (const auto& arguments : refused)
        EXPECT_THROW(parseHostOptions(arguments), std::invalid_argument) << arguments.front();
}

// The header lies directly before the first character, and the pointer handed out is that of the
// characters. The length counts Windows-1252 bytes: á is the single byte E1, so the word has 8,
// where UTF-8 would need 9.
TEST(AnsiString, HasTheHostRuntimesLayoutInWindows1252) {
    AnsiString text("Cálculos");
    const char* bytes = text.get();
    CalcAnsiHeader header;
    std::memcpy(&header, bytes - sizeof header, sizeof header);
    EXPECT_EQ(header.refCount, 1);
    EXPECT_EQ(header.length, 8);
    EXPECT_EQ(std::string(bytes), "C\xE1lculos");
    EXPECT_EQ(bytes[8], '\0');
}

} // namespace
} // namespace host
