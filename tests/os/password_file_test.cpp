/*
 * Checks that os::readPasswordFile returns the first line without its LF or CRLF, keeps blanks and
 * accents, and throws an error naming a missing file.
 */
#include "os/temp_folder.h"
#include "platform/error.h"
#include "platform/os/password_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(PasswordFile, GivesTheFirstLineWithoutItsLineEnd) {
    TempFolder folder;
    folder.write("crlf", "s3cr3t\r\nsecond line\n");
    folder.write("lf", "sem fim de linha é\n");
    // With no line end at all, the end of the file closes the line.
    folder.write("bare", "x y");
    EXPECT_EQ(os::readPasswordFile(folder.file("crlf")), "s3cr3t");
    EXPECT_EQ(os::readPasswordFile(folder.file("lf")), "sem fim de linha é");
    EXPECT_EQ(os::readPasswordFile(folder.file("bare")), "x y");
}

TEST(PasswordFile, AMissingFileIsNamed) {
    TempFolder folder;
    try {
        os::readPasswordFile(folder.file("nada"));
        FAIL() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EFOpenError");
        EXPECT_THAT(error.what(), ::testing::HasSubstr(folder.file("nada")));
    }
}
