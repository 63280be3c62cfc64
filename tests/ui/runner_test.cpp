// calc-script as a whole process: what a failing script prints and how it exits.

#include "support/temp_home.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

// The output holds stdout and stderr in the order they arrived. The exit code stays -1 when there
// was no normal exit.
struct ScriptRun {
    std::string output;
    int exitCode = -1;
};

class Runner : public ::testing::Test {
protected:
    Runner() {
        // mkdtemp writes the unique name over the six X in place, so the pattern must be a
        // writable string that ends in them.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "calc-runner-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        // Set only once the folder exists: if the constructor throws, the destructor does not run
        // and there is nothing to remove.
        folder_ = pattern;
    }
    ~Runner() override { std::filesystem::remove_all(folder_); }

    ScriptRun runScript(const std::string& text) { return runScriptIn(folder_, text); }

    // The script is written to folder_ even when the home is elsewhere, so line() gives the right
    // prefix for both ways of running.
    ScriptRun runScriptIn(const std::string& home, const std::string& text) {
        const std::string script = folder_ + "/falha.calc";
        // The temporary stream closes at the end of this statement, which puts the whole text on
        // disk before the process starts.
        std::ofstream(script) << text;
        const std::string runner = std::string(CALC_BINARY_DIR) + "/bin/calc-script";
        EXPECT_TRUE(std::filesystem::exists(runner)) << runner << " is not built";
        // popen reads stdout only; 2>&1 brings the error lines into the same output.
        const std::string command = runner + " --home " + home + " " + script + " 2>&1";
        ScriptRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
            run.output += buffer.data();
        // pclose waits for the process and returns a wait status, not the exit code, so the code
        // has to be taken out with the macros.
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    std::string line(int number) const {
        return folder_ + "/falha.calc:" + std::to_string(number) + ": ";
    }

    std::string folder_;
};

TEST_F(Runner, EveryFailurePrintsItsLineAndTheRunExitsNonZero) {
    const ScriptRun run = runScript("open-test-form\n"
                                    "expect eNome \"Maria\"   # a wrong expectation\n"
                                    "click btPerguntar\n"
                                    "frobnicate eNome\n"
                                    "expect-focus btPerguntar\n"
                                    "answer Yes\n");
    EXPECT_EQ(run.output,
              line(2) + "expected eNome \"Maria\", got \"\"\n" + line(3) +
                  "click: the message box \"Confirma?\" (Yes/No) arrived without a queued "
                  "answer\n" +
                  line(4) + "unknown command \"frobnicate\"\n" + line(6) +
                  "queued but never used: answer Yes\n" + "1 passed, 4 failed\n");
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(Runner, StatementsOfTheScriptThatFailFailTheirLine) {
    // Not the screen's errors: with the screen open they must not wait, unchecked, in its
    // error box.
    const calc::test::TempHome home;
    const ScriptRun run =
        runScriptIn(home.path(), "open KVL\n"
                                 "expect-sql LAMBRE \"Select Nada From Produtos\" \"\"\n"
                                 "sql LAMBRE \"Update Produtos Set Nada = 1\"\n"
                                 "expect-no-message\n");
    // Only the start of the message is compared; the text after the class name is left open.
    EXPECT_NE(run.output.find(line(2) + "expect-sql: EIBInterBaseError: "), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(line(3) + "sql: EIBInterBaseError: "), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("1 passed, 2 failed\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(Runner, BadOpenOptionsAndBadScriptsFailReadably) {
    // A failed open does count, although a successful one adds nothing to the passes.
    ScriptRun run = runScript("open KVL bogus=1\n");
    EXPECT_EQ(run.output, line(1) +
                              "open: open takes db=, password= and caption=, not \"bogus=1\"\n"
                              "0 passed, 1 failed\n");
    EXPECT_EQ(run.exitCode, 1);

    run = runScript("open-test-form\nexpect eNome \"sem fim\n");
    EXPECT_EQ(run.output, line(2) + "unterminated quote\n0 passed, 1 failed\n");
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(Runner, APassingScriptExitsZero) {
    const ScriptRun run = runScript("open-test-form\nexpect-focus eNome\nexpect-no-message\n");
    EXPECT_EQ(run.output, "2 passed, 0 failed\n");
    EXPECT_EQ(run.exitCode, 0);
}

} // namespace
