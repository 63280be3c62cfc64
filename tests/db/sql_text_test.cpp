/*
 * Tests three pieces of SQL text handling: turning named parameters into question marks, cutting a
 * script into statements and picking a statement's first line. The first two have to recognise
 * literals and comments, where colons, semicolons and question marks are plain text.
 */
#include "platform/db/sql_text.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace {

// names lists the parameters in the order of their question marks, in upper case and once per
// occurrence: three spellings of codigo give three CODIGO entries.
struct PositionalCase {
    const char* sql;
    const char* text;
    std::vector<std::string> names;
};

class ToPositional : public testing::TestWithParam<PositionalCase> {};

TEST_P(ToPositional, ReplacesNamesOutsideLiteralsAndComments) {
    const PositionalCase& c = GetParam();
    db::PositionalSql result = db::toPositional(c.sql);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(result.parameterNames, c.names);
}

// A colon starts a parameter only when a name follows directly, so :1 and : c stay as they are. An
// unterminated literal runs to the end of the text and takes :x with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToPositional,
    testing::Values(
        PositionalCase{
            "select * from t where a = :Codigo", "select * from t where a = ?", {"CODIGO"}},
        PositionalCase{"values (:codigo, :Codigo, :CODIGO)",
                       "values (?, ?, ?)",
                       {"CODIGO", "CODIGO", "CODIGO"}},
        PositionalCase{"values (:a1,:b_2$)", "values (?,?)", {"A1", "B_2$"}},
        PositionalCase{"values ('10:30 :Nome', :Nome)", "values ('10:30 :Nome', ?)", {"NOME"}},
        PositionalCase{"values ('it''s :x', :y)", "values ('it''s :x', ?)", {"Y"}},
        PositionalCase{
            "select \"A:b\" from t where c = :c", "select \"A:b\" from t where c = ?", {"C"}},
        PositionalCase{
            "select 1 -- :x\nfrom t where a = :a", "select 1 -- :x\nfrom t where a = ?", {"A"}},
        PositionalCase{"select /* :x ? */ :a from t", "select /* :x ? */ ? from t", {"A"}},
        PositionalCase{"select q'{it's :x}' , :a from t", "select q'{it's :x}' , ? from t", {"A"}},
        PositionalCase{"where a = :1 or b = : c", "where a = :1 or b = : c", {}},
        PositionalCase{"values ('unterminated :x", "values ('unterminated :x", {}}));

TEST(ToPositionalErrors, BareQuestionMarkIsRefused) {
    // A bare question mark could not be told from one that toPositional writes, and it has no name
    // to bind by. Inside a literal it is only text and passes.
    try {
        db::toPositional("select * from t\nwhere a = ?");
        FAIL() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EDatabaseError");
        EXPECT_NE(std::string(error.what()).find("select * from t"), std::string::npos);
    }
    EXPECT_NO_THROW(db::toPositional("select '?' from t"));
}

TEST(SplitStatements, SplitsAtSemicolonsOutsideLiteralsAndDropsEmptyOnes) {
    auto statements = db::splitStatements("insert into t values ('a;b');\n"
                                          "  -- a comment; with a semicolon\n"
                                          "insert into t values (2) ;;\n"
                                          "/* trailing; comment */\n");
    // The doubled semicolon and the trailing comment yield no statement, while a comment ahead of
    // a statement stays part of it.
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0], "insert into t values ('a;b')");
    EXPECT_EQ(statements[1], "-- a comment; with a semicolon\ninsert into t values (2)");
}

TEST(FirstLine, SkipsBlankLinesAndTrims) {
    EXPECT_EQ(db::firstLine("\n   \n  Update Produtos \n set x = 1"), "Update Produtos");
    EXPECT_EQ(db::firstLine("select 1"), "select 1");
    EXPECT_EQ(db::firstLine(" \n "), "");
}

} // namespace
