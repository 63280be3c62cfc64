// Files picked to be read: only regular files within the bound are opened, and nothing waits.
#include "os/temp_folder.h"
#include "platform/error.h"
#include "platform/os/password_file.h"
#include "platform/os/regular_file.h"
#include "platform/os/text_file.h"
#include "support/arquivos_incomuns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using Refusal = os::RegularFile::Refusal;

// Each path is first opened directly, for the kind of refusal, and then through the reading
// functions, which must turn the same refusal into an exception.
TEST(RegularFile, OnlyARegularFileWithinTheBoundIsOpened) {
    TempFolder folder;
    folder.write("dez.txt", "0123456789");
    // Opening a pipe for reading normally waits until someone opens it for writing, so a missing
    // check would hang here rather than fail.
    const calc::test::PipeSemEscritor pipe(folder.file("pipe"));

    const struct {
        std::string path;
        Refusal refusal;
        std::string reason;
    } cases[] = {
        {folder.file("dez.txt"), Refusal::None, ""},
        {folder.file("nada.txt"), Refusal::CannotOpen, "No such file or directory"},
        {folder.path(), Refusal::Folder, "Is a directory"},
        {pipe.caminho(), Refusal::NotRegular, "Not a regular file"},
        {"/dev/zero", Refusal::NotRegular, "Not a regular file"},
        {"/dev/null", Refusal::NotRegular, "Not a regular file"},
    };
    for (const auto& c : cases) {
        // The bound equals the size of dez.txt, so the accepted case also shows that the limit
        // itself is allowed.
        const os::RegularFile file(c.path, 10);
        EXPECT_EQ(file.refusal(), c.refusal) << c.path;
        EXPECT_EQ(file.isOpen(), c.refusal == Refusal::None) << c.path;
        EXPECT_EQ(file.descriptor() >= 0, file.isOpen()) << c.path;
        EXPECT_THAT(file.reason(), HasSubstr(c.reason)) << c.path;
        // From here on only refused paths are read, and each must raise an error that carries the
        // reason found above.
        if (c.refusal == Refusal::None)
            continue;
        try {
            os::readFileBytes(c.path);
            ADD_FAILURE() << "read " << c.path;
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.className(), "EFOpenError");
            EXPECT_EQ(std::string(error.what()),
                      "Cannot open file \"" + c.path + "\". " + file.reason());
        }
    }

    // The bound: ten bytes read, eleven refused before a byte is read.
    EXPECT_EQ(os::readFileBytes(folder.file("dez.txt"), 10), "0123456789");
    const os::RegularFile large(folder.file("dez.txt"), 9);
    EXPECT_EQ(large.refusal(), Refusal::TooLarge);
    // The size is known even though the file was refused, and the reason quotes it.
    EXPECT_EQ(large.size(), 10u);
    EXPECT_EQ(large.reason(), "File too large (10 bytes, at most 9)");
    EXPECT_THROW(os::readFileBytes(folder.file("dez.txt"), 9), platform::Error);
    // One byte over the default bound is the smallest size that readTextFile must refuse.
    calc::test::arquivoEsparso(folder.file("esparso"), os::kMaxReadFileBytes + 1);
    try {
        os::readTextFile(folder.file("esparso"));
        ADD_FAILURE() << "read past the bound";
    } catch (const platform::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("File too large"));
    }
    // A password file named on the command line is no exception.
    EXPECT_THROW(os::readPasswordFile(pipe.caminho()), platform::Error);
    // This device never reaches an end, so it has to be refused for its kind; reading until the
    // end would not return.
    EXPECT_THROW(os::readPasswordFile("/dev/zero"), platform::Error);
}
