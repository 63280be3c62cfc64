#pragma once

#include "host/shared/script_host.h"
#include "platform/ui/scripted_dialogs.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace script {

/// Where and as whom the scripts run.
struct SessionSettings {
    /// The program folder ({home}).
    std::string home;
    /// The password `open` hands the screen when the script names none; empty for embedded
    /// databases, which check none.
    std::string password;
};

/// What the commands of one script file work on: the scripted dialogs, the screen host, the
/// forms the runner owns, name resolution and the tally of checks.
class Session {
public:
    /// Failures are written to `out`.
    Session(SessionSettings settings, std::ostream& out);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// The home folder without a trailing "/".
    const std::string& home() const { return home_; }
    /// The password of an `open` that names none.
    const std::string& openPassword() const { return openPassword_; }
    ui::ScriptedDialogs& dialogs() { return dialogs_; }
    /// The main screen's host; throws ui::ScriptError when calc-script has none built in.
    ScriptHost& host();
    /// Closes the main screen when one is open; nothing when calc-script has none.
    void closeScreen();
    /// Keeps a form of the runner's own (the test form) alive until the session ends.
    void adopt(std::unique_ptr<ui::Form> form);

    /// The location of `key` in the [DB] section of the home folder's dbconfig.ini; throws
    /// ui::ScriptError when the key is missing or empty.
    std::string databaseLocation(std::string_view key) const;

    /// `{today}` becomes today as dd/mm/yyyy and `{home}` the home folder.
    std::string expand(std::string_view word) const;

    /// The open form a reference resolves in: the form before ":" in "FORM:NAME", else the
    /// topmost open form. Throws ui::ScriptError when there is none.
    ui::Form& formOf(std::string_view reference) const;
    /// The control "NAME" in the topmost open form or "FORM:NAME" in that open form; throws
    /// ui::ScriptError naming what is missing.
    ui::Control& control(std::string_view reference) const;
    /// The topmost open form; throws ui::ScriptError when no form is open.
    ui::Form& topForm() const;

    /// Where the command being run stands, for the failure lines.
    struct Location {
        std::string file;
        int line = 0;
    };
    const Location& location() const { return location_; }
    void setLocation(Location location) { location_ = std::move(location); }

    /// Counts a check: passed when `ok`, else prints "FILE:LINE: expected E, got A".
    void check(bool ok, const std::string& expected, const std::string& actual);
    /// Counts a failure and prints "FILE:LINE: WHAT".
    void fail(const std::string& what);
    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    std::string home_;
    std::string openPassword_;
    std::ostream& out_;
    ui::ScriptedDialogs dialogs_;
    std::unique_ptr<ScriptHost> host_;
    bool hostMade_ = false;
    std::vector<std::unique_ptr<ui::Form>> forms_;
    Location location_;
    int passed_ = 0;
    int failed_ = 0;
};

/// "\"text\"" with CR and LF written as \r and \n, for failure lines.
std::string quote(std::string_view text);

} // namespace script
