/*
 * Checks how the arguments of calc-lote become a LoteOptions value or a BadArguments error.
 * Accepted argument lists are parsed and their fields compared, including what holds when an
 * option is left out. Refused ones are built from a common valid start plus the arguments under
 * test, and the message must hold both the reason and the usage line. A last loop leaves out one
 * required option at a time.
 */
#include "host/lote/lote_options.h"

#include <gtest/gtest.h>

namespace lote {
namespace {

TEST(LoteOptions, ReadsEveryOption) {
    const LoteOptions options =
        parseLoteOptions({"--home", "/h", "--user", "ANA", "--password-file", "/h/pw", "--store",
                          "MARUÇEDA", "--workbook", "p.xlsx", "--no-calc", "--keep-previous",
                          "--dry-run", "--max-change", "12,5"});
    EXPECT_EQ(options.home, "/h");
    EXPECT_EQ(options.user, "ANA");
    EXPECT_EQ(options.passwordFile, "/h/pw");
    EXPECT_EQ(options.store, "MARUÇEDA");
    EXPECT_EQ(options.workbook, "p.xlsx");
    // A workbook was given, and the two sources exclude each other, so the list stays empty.
    EXPECT_TRUE(options.list.empty());
    EXPECT_TRUE(options.noCalc);
    // It cannot be switched on in this same call, because --allow-negative is refused together
    // with --no-calc.
    EXPECT_FALSE(options.allowNegative);
    EXPECT_TRUE(options.keepPrevious);
    EXPECT_TRUE(options.dryRun);
    // The percentage is written with a decimal comma: "12,5" gives 12.5, which a double holds
    // exactly, so plain equality is enough.
    EXPECT_EQ(options.maxChange, 12.5);
    // --store names one more store each time.
    const LoteOptions many = parseLoteOptions(
        {"--home", "/h", "--user", "A", "--store", "LAMBRE", "--store", "KTV-1", "--list", "a"});
    // The stores keep the order of the command line, and `store` is the first of them.
    EXPECT_EQ(many.stores, (std::vector<std::string>{"LAMBRE", "KTV-1"}));
    EXPECT_EQ(many.store, "LAMBRE");
    EXPECT_TRUE(
        parseLoteOptions({"--home", "/h", "--user", "A", "--all-stores", "--list", "a"}).allStores);
    // The guard is on unless turned off.
    EXPECT_EQ(
        parseLoteOptions({"--home", "/h", "--user", "A", "--store", "L", "--list", "a"}).maxChange,
        50);
}

TEST(LoteOptions, RefusesWhatItCannotUse) {
    // Complete except for a source, so the empty first case below fails for that reason alone. As
    // LAMBRE is already named here, one more "--store LAMBRE" is a duplicate and --all-stores a
    // contradiction.
    const std::vector<std::string> base{"--home", "/h", "--user", "ANA", "--store", "LAMBRE"};
    // Each case pairs the arguments added to `base` with a part of the message they must cause.
    // The part has to be specific enough to tell that refusal from the others.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused{
        {{}, "give either --list or --workbook"},
        {{"--list", "a.xml", "--workbook", "b.xlsx"}, "give either --list or --workbook"},
        {{"--list", "a.xml", "--password", "x"}, "--password is refused"},
        {{"--list", "a.xml", "--list", "b.xml"}, "--list is given twice"},
        {{"--list"}, "--list needs a value"},
        {{"--list", ""}, "--list needs a value"},
        {{"--list", "a.xml", "--verbose"}, "unknown option --verbose"},
        {{"--list", "a.xml", "lista.xml"}, "unknown option lista.xml"},
        {{"--list", "a.xml", "--no-calc", "--allow-negative"}, "not with --no-calc"},
        {{"--list", "a.xml", "--max-change", "-5"}, "--max-change needs a percentage from 0 up"},
        {{"--list", "a.xml", "--store", "LAMBRE"}, "--store LAMBRE is given twice"},
        {{"--list", "a.xml", "--all-stores"}, "--all-stores names every store"},
        {{"--list", "a.xml", "--report", "r.txt"}, "--report writes a .xlsx or a .csv file"},
        {{"--last", "--restore-previous", "--report", "r.csv"}, "not with --restore-previous"},
        {{"--last"}, "--last names the list to undo"},
        {{"--restore-previous"}, "--restore-previous needs either --list or --last"},
        // The options of a run mean nothing to an undo.
        {{"--restore-previous", "--last", "--keep-previous"},
         "--keep-previous is an option of a run: not with --restore-previous"},
        {{"--restore-previous", "--list", "a.xml", "--no-calc"},
         "--no-calc is an option of a run: not with --restore-previous"},
        {{"--restore-previous", "--last", "--allow-negative"},
         "--allow-negative is an option of a run: not with --restore-previous"},
        {{"--restore-previous", "--last", "--max-change", "50"},
         "--max-change is an option of a run: not with --restore-previous"},
        {{"--list", "a.xml", "--max-change", "50%"}, "--max-change needs a percentage"},
    };
    for (const auto& [extra, why] : refused) {
        std::vector<std::string> arguments = base;
        // The additions go after the base, in a fresh copy, so no case sees the arguments of
        // another.
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        try {
            parseLoteOptions(arguments);
            // Reached only when parsing returned. It records the failure without leaving the loop,
            // so the remaining cases are still tried.
            ADD_FAILURE() << "accepted: " << why;
        } catch (const BadArguments& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(why), std::string::npos) << message;
            EXPECT_NE(message.find("usage: calc-lote --home DIR"), std::string::npos);
        }
    }
    for (const char* missing : {"--home", "--user", "--store"}) {
        std::vector<std::string> arguments{"--list", "a.xml"};
        // Steps over option and value together: leaving out "--user" must also drop "ANA", or the
        // stray value would be what is refused. `base` must therefore hold nothing but pairs; an
        // option without a value would put the steps out of line.
        for (std::size_t i = 0; i < base.size(); i += 2)
            if (base[i] != missing)
                arguments.insert(arguments.end(), {base[i], base[i + 1]});
        EXPECT_THROW(parseLoteOptions(arguments), BadArguments) << missing;
    }
}

} // namespace
} // namespace lote
