/*
 * Checks byte for byte what appendErrorLog adds to KVLError.log in the program folder, and that it
 * returns false, without throwing or waiting, when the record cannot be written. The fixture
 * points the program folder at a temporary folder and fixes the clock, so whole records can be
 * compared with literals. Both settings outlive a test object, so TearDown puts them back for the
 * tests that follow.
 */
#include "os/temp_folder.h"
#include "platform/os/clock.h"
#include "platform/os/program_folder.h"
#include "store/error_log.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ErrorLog : public ::testing::Test {
protected:
    void SetUp() override {
        os::setProgramFolder(home.path());
        // Appears in the records as 05/03/2024 08:07:06: day before month, each part padded to two
        // digits, the 543 milliseconds dropped.
        os::setFixedClock({os::Date::fromYmd(2024, 3, 5), {8, 7, 6, 543}});
    }
    void TearDown() override {
        // gtest runs TearDown before it destroys the fixture, so the program folder no longer
        // names home when home goes away.
        os::setProgramFolder("");
        os::useSystemClock();
    }

    TempFolder home;
};

// Parentheses matter: with braces, 62 and '=' would be taken as a list of two characters instead
// of a count and a character.
const std::string kEquals(62, '=');
const std::string kDashes(62, '-');

} // namespace

TEST_F(ErrorLog, FirstRecordGetsTheHeaderAndLaterOnesTheSeparator) {
    // The fields are description, error type, focused control and module; the record prints the
    // type before the description.
    EXPECT_TRUE(calc::appendErrorLog(
        {"Código inválido: “x”", "EConvertError", "eCodigo", "Cálculos de Produtos"}));
    // The text goes in as UTF-8 and is expected in Windows-1252, where \x93 and \x94 are the curly
    // quotes. The literals are split after \xF3 because a hex escape swallows every hex digit that
    // follows, and the "d" of "digo" and "dulo" is one.
    const std::string first = kEquals + "\r\n"
                                        "\r\n"
                                        "DATA/HORA............: 05/03/2024 08:07:06\r\n"
                                        "Tipo de Erro.........: EConvertError\r\n"
                                        "Descri\xE7\xE3o............: C\xF3"
                                        "digo inv\xE1lido: \x93x\x94\r\n"
                                        "Objeto com foco......: eCodigo\r\n"
                                        "M\xF3"
                                        "dulo...............: C\xE1lculos de Produtos\r\n"
                                        "\r\n";
    EXPECT_EQ(home.read("KVLError.log"), first);

    os::setFixedClock({os::Date::fromYmd(2024, 12, 31), {23, 59, 59, 0}});
    // The bare line feed in the description has to come out as "\r\n", and an empty focus still
    // prints its label with the space after it.
    EXPECT_TRUE(calc::appendErrorLog(
        {"deadlock\nupdate conflicts with concurrent update", "EIBInterBaseError", "", "Loja"}));
    const std::string second = "\r\n" + kDashes +
                               "\r\n"
                               "\r\n"
                               "DATA/HORA............: 31/12/2024 23:59:59\r\n"
                               "Tipo de Erro.........: EIBInterBaseError\r\n"
                               "Descri\xE7\xE3o............: deadlock\r\n"
                               "update conflicts with concurrent update\r\n"
                               "Objeto com foco......: \r\n"
                               "M\xF3"
                               "dulo...............: Loja\r\n"
                               "\r\n";
    // The first record must still stand unchanged in front: the log is added to, not rewritten.
    EXPECT_EQ(home.read("KVLError.log"), first + second);
}

TEST_F(ErrorLog, AFolderThatCannotBeWrittenLosesTheRecordQuietly) {
    // The folder is missing and must not be made for the log's sake; the caller only learns of the
    // loss from the false result.
    os::setProgramFolder(home.file("no-such-folder"));
    EXPECT_FALSE(calc::appendErrorLog({"falha", "Exception", "", "Cálculos"}));

    os::setProgramFolder(home.path());
    std::filesystem::create_directory(home.file("KVLError.log")); // in the file's place
    EXPECT_FALSE(calc::appendErrorLog({"falha", "Exception", "", "Cálculos"}));
}

TEST_F(ErrorLog, ANamedPipeInTheFilesPlaceLosesTheRecordWithoutWaiting) {
    const std::string log = home.file("KVLError.log");
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    // Nobody reads the pipe: opening it to write waits for a reader, and the screen with it.
    auto semLeitor = std::async(std::launch::async, [] {
        // Runs on another thread, so that an append that blocks leaves the test able to notice it.
        return calc::appendErrorLog({"falha", "Exception", "", "Loja"});
    });
    // The result is kept and checked only after the reader is open: a future from std::async waits
    // in its destructor, so leaving the test with the writer still stuck would hang it.
    const bool terminou = semLeitor.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // A reader lets a writer that waits go on, so the test ends either way.
    const int leitor = ::open(log.c_str(), O_RDONLY | O_NONBLOCK);
    // With O_NONBLOCK, opening a pipe for reading succeeds at once even when nobody writes to it.
    ASSERT_GE(leitor, 0);
    EXPECT_TRUE(terminou);
    EXPECT_FALSE(semLeitor.get());
    // A pipe that someone reads gets no record either.
    EXPECT_FALSE(calc::appendErrorLog({"falha", "Exception", "", "Loja"}));
    char lido = 0;
    // read gives 0 when no writer has the pipe open and -1 when one has it open but sent nothing;
    // 1 would mean that part of a record got in.
    EXPECT_LE(::read(leitor, &lido, 1), 0);
    ::close(leitor);
}

TEST_F(ErrorLog, AnEmptyFileThatExistsGetsTheSeparatorNotTheHeader) {
    // The file is there, so the record is an addition to it: blank line, 62 "-", blank line.
    home.write("KVLError.log", "");
    EXPECT_TRUE(calc::appendErrorLog({"falha", "Exception", "", "Loja"}));
    EXPECT_EQ(home.read("KVLError.log"), "\r\n" + kDashes +
                                             "\r\n"
                                             "\r\n"
                                             "DATA/HORA............: 05/03/2024 08:07:06\r\n"
                                             "Tipo de Erro.........: Exception\r\n"
                                             "Descri\xE7\xE3o............: falha\r\n"
                                             "Objeto com foco......: \r\n"
                                             "M\xF3"
                                             "dulo...............: Loja\r\n"
                                             "\r\n");
}
