/*
 * Checks reading, writing and appending of text files, on the stored bytes as well as the returned
 * text. Written files hold Windows-1252 with CRLF, and reading gives UTF-8 from either encoding.
 * The last test forks two processes that append to one file, then walks through the result record
 * by record to show that none is torn or lost.
 */
#include "os/temp_folder.h"
#include "platform/error.h"
#include "platform/os/text_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using ::testing::HasSubstr;

TEST(TextFile, WritesWindows1252WithCrlfAndReadsItBack) {
    TempFolder folder;
    os::writeTextFile(folder.file("a.txt"), "Ção\nlinha já em CRLF\r\n€\n");
    // The line that already ended in CRLF gets no second CR, and € takes one byte, \x80. Reading
    // converts the encoding but leaves the CRLFs in place.
    EXPECT_EQ(folder.read("a.txt"), "\xC7\xE3o\r\nlinha j\xE1 em CRLF\r\n\x80\r\n");
    EXPECT_EQ(os::readTextFile(folder.file("a.txt")), "Ção\r\nlinha já em CRLF\r\n€\r\n");
}

TEST(TextFile, ReadsUtf8WhenTheFileIsWellFormedUtf8) {
    TempFolder folder;
    folder.write("utf8.txt", "\xEF\xBB\xBFMARUÇEDA\n");
    folder.write("plain.txt", "MARUÇEDA\n");
    // Byte \xC7 opens a two-byte UTF-8 sequence, but E cannot continue it, so the file is not
    // UTF-8 and is read as Windows-1252. The literal is split because E, D and A would otherwise
    // count as digits of the escape.
    folder.write("ansi.txt", "MARU\xC7"
                             "EDA\n");
    EXPECT_EQ(os::readTextFile(folder.file("utf8.txt")), "MARUÇEDA\n");
    EXPECT_EQ(os::readTextFile(folder.file("plain.txt")), "MARUÇEDA\n");
    EXPECT_EQ(os::readTextFile(folder.file("ansi.txt")), "MARUÇEDA\n");
}

TEST(TextFile, ErrorsNameTheFile) {
    TempFolder folder;
    const std::string missing = folder.file("missing.txt");
    try {
        os::readTextFile(missing);
        FAIL() << "read a missing file";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EFOpenError");
        EXPECT_THAT(error.what(), HasSubstr("\"" + missing + "\""));
    }
    EXPECT_THROW(os::readTextFile(folder.path()), platform::Error); // a folder
    const std::string nowhere = folder.file("no/such/folder.txt");
    try {
        os::writeTextFile(nowhere, "x");
        FAIL() << "wrote into a missing folder";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EFCreateError");
        EXPECT_THAT(error.what(), HasSubstr(nowhere));
    }
    EXPECT_THROW(os::appendTextRecord(nowhere, "x"), platform::Error);
    EXPECT_FALSE(os::fileExists(missing));
    // A folder exists on disk but does not count as a file.
    EXPECT_FALSE(os::fileExists(folder.path()));
}

TEST(TextFile, AppendChoosesThePrefixByWhetherTheFileHoldsAnything) {
    TempFolder folder;
    const std::string log = folder.file("log.txt");
    // The third argument goes before the record when the file is missing or empty, the fourth when
    // it already holds something. Both get CRLF like the record itself.
    os::appendTextRecord(log, "um\n", "HEAD\n", "--\n");
    os::appendTextRecord(log, "dois\n", "HEAD\n", "--\n");
    EXPECT_EQ(folder.read("log.txt"), "HEAD\r\num\r\n--\r\ndois\r\n");
    folder.write("empty.txt", "");
    os::appendTextRecord(folder.file("empty.txt"), "é\n", "HEAD\n", "--\n");
    EXPECT_EQ(folder.read("empty.txt"), "HEAD\r\n\xE9\r\n");
}

TEST(TextFile, TwoProcessesAppendingAtOnceLeaveWholeRecords) {
    TempFolder folder;
    const std::string log = folder.file("shared.log");
    constexpr int kRecords = 300;
    constexpr size_t kRecordLength = 6000; // larger than a pipe's atomic write, several pages
    auto appendMany = [&](char letter) {
        const std::string record = std::string(kRecordLength, letter) + "\n";
        for (int i = 0; i < kRecords; ++i)
            os::appendTextRecord(log, record, "=\n", "-\n");
    };
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        // The child must leave through _exit. Returning would run the destructor of its copy of
        // `folder` and delete the files while the other child still writes.
        if (children[i] == 0) {
            try {
                appendMany(static_cast<char>('a' + i));
            } catch (const std::exception&) {
                ::_exit(1); // the parent reports it; the child must not run further tests
            }
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string bytes = folder.read("shared.log");
    // Just one of the processes may find the file empty, so "=" stands once, at the start; its
    // three bytes are skipped.
    ASSERT_TRUE(bytes.starts_with("=\r\n"));
    size_t pos = 3;
    int counts[2] = {0, 0};
    while (pos < bytes.size()) {
        if (counts[0] + counts[1] > 0) {
            ASSERT_EQ(bytes.compare(pos, 3, "-\r\n"), 0) << "at " << pos;
            pos += 3;
        }
        // If the file ended right after a separator, this would read the string's terminating
        // zero, and the next check would fail.
        const char letter = bytes[pos];
        ASSERT_TRUE(letter == 'a' || letter == 'b') << "at " << pos;
        ASSERT_EQ(
            bytes.compare(pos, kRecordLength + 2, std::string(kRecordLength, letter) + "\r\n"), 0)
            << "record torn at " << pos;
        pos += kRecordLength + 2;
        ++counts[letter - 'a'];
    }
    // The walk above proves that the records are whole; only the totals show that none was lost.
    EXPECT_EQ(counts[0], kRecords);
    EXPECT_EQ(counts[1], kRecords);
}
