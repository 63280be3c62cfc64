/*
 * Takes a parsed script through its lines, one command at a time, and turns whatever goes wrong
 * into failures on the session. next_ is the single position in the script, shared by run() and
 * runModal(), so a dialog opened by one command consumes the following lines and the outer loop
 * resumes after them. Each line sets its location, expands its arguments, runs its command through
 * the application's dispatch and reports errors without ending the run. runScriptFile() ties
 * reading, parsing, running and counting together for one file.
 */
#include "host/script/runner.h"

#include "host/script/commands.h"
#include "host/script/session.h"
#include "platform/error.h"
#include "platform/os/stop_signals.h"
#include "platform/os/text_file.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/script_error.h"

#include <ostream>

namespace script {

Runner::Runner(Session& session, const Script& script) : session_(session), script_(script) {
    // The driver captures `this`, so the destructor has to take it away before the session can use
    // it again.
    session_.dialogs().setModalDriver([this](ui::Form& form) { runModal(form); });
}

Runner::~Runner() {
    session_.dialogs().setModalDriver({});
}

// next_ moves on before the line runs, so a modal form opened by that line continues with the one
// after it.
void Runner::run() {
    // A stop signal ends the script after the command it is on.
    while (next_ < script_.lines.size() && os::stopSignal() == 0)
        runLine(script_.lines[next_++]);
    if (os::stopSignal() != 0) {
        // The failure is placed at the last line started, or at 0 when the signal came before the
        // first one.
        session_.setLocation({script_.file, next_ > 0 ? script_.lines[next_ - 1].number : 0});
        session_.fail("stopped by signal " + std::to_string(os::stopSignal()));
        ui::Application::instance().dispatch([this] { session_.closeScreen(); });
        return;
    }
    const auto unused = session_.dialogs().unusedAnswers();
    if (unused.empty())
        return;
    std::string list;
    for (const auto& answer : unused)
        list += (list.empty() ? "" : ", ") + answer;
    session_.setLocation({script_.file, script_.lines.back().number});
    session_.fail("queued but never used: " + list);
}

// Stops when a line sets a modal result, but also when the lines run out or a stop signal arrives;
// the result may then still be None.
void Runner::runModal(ui::Form& form) {
    while (form.modalResult() == ui::ModalResult::None && next_ < script_.lines.size() &&
           os::stopSignal() == 0)
        runLine(script_.lines[next_++]);
}

void Runner::runLine(const ScriptLine& line) {
    // A modal form runs later lines inside this one; its own failures report at its line.
    const Session::Location outer = session_.location();
    session_.setLocation({script_.file, line.number});
    runCommand(line);
    session_.setLocation(outer);
}

void Runner::runCommand(const ScriptLine& line) {
    const std::string& name = line.words.front();
    const CommandSpec* command = findCommand(name);
    if (command == nullptr) {
        session_.fail("unknown command " + quote(name));
        return;
    }
    Arguments arguments;
    // Word 0 is the command name and is not expanded. Placeholders are replaced after splitting,
    // so a home folder with blanks remains one argument.
    for (std::size_t i = 1; i < line.words.size(); ++i)
        arguments.push_back(session_.expand(line.words[i]));
    const int count = static_cast<int>(arguments.size());
    // A negative maxArguments means no upper limit.
    if (count < command->minArguments ||
        (command->maxArguments >= 0 && count > command->maxArguments)) {
        session_.fail("usage: " + std::string(command->usage));
        return;
    }
    // Collected first and reported once at the end, so an exception and an unanswered dialog do
    // not count twice for one line.
    std::optional<std::string> failure;
    try {
        // ScriptError is caught ahead of the general case because its text stands alone; other
        // exceptions also get their class name.
        ui::Application::instance().dispatch([&] { command->run(session_, arguments); });
    } catch (const ui::ScriptError& error) {
        failure = name + ": " + error.what();
    } catch (const std::exception& error) {
        failure = name + ": " + platform::errorClassName(error) + ": " + error.what();
    }
    // A dialog the script did not answer fails the line even when a handler swallowed it.
    if (auto unanswered = session_.dialogs().takeFailure(); unanswered && !failure)
        failure = name + ": " + *unanswered;
    if (failure)
        session_.fail(*failure);
}

void runScriptFile(const std::string& path, const SessionSettings& settings, std::ostream& out,
                   int& passed, int& failed) {
    Session session(settings, out);
    // A file that cannot be read or parsed counts as one failure and runs no command, since
    // parsing finishes before the Runner is made. The Runner is a temporary, gone before the
    // session it points to.
    try {
        const Script script = parseScript(path, os::readTextFile(path));
        Runner(session, script).run();
    } catch (const ParseError& error) {
        out << error.what() << "\n";
        ++failed;
    } catch (const platform::Error& error) {
        out << path << ": " << error.what() << "\n";
        ++failed;
    }
    passed += session.passed();
    failed += session.failed();
}

} // namespace script
