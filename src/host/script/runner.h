#pragma once

#include "host/script/script_parser.h"

#include <cstddef>
#include <iosfwd>
#include <string>

namespace script {

class Session;
struct SessionSettings;

} // namespace script

namespace ui {
class Form;
} // namespace ui

namespace script {

/// Runs the lines of one script on a session. A modal form opened by a command runs the
/// following lines inside it until one of them closes it.
class Runner {
public:
    Runner(Session& session, const Script& script);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    /// Runs every line; a failing line is counted and printed, and the run goes on. Ends with
    /// a failure for answers queued but never used.
    void run();

private:
    void runLine(const ScriptLine& line);
    void runCommand(const ScriptLine& line);
    void runModal(ui::Form& form);

    Session& session_;
    const Script& script_;
    std::size_t next_ = 0;
};

/// Reads and runs one script file in a fresh session made with `settings`; adds the file's
/// passed and failed checks to the counters and prints its failures to `out`.
void runScriptFile(const std::string& path, const SessionSettings& settings, std::ostream& out,
                   int& passed, int& failed);

} // namespace script
