// The screen's life: open, activate and close through the ScriptHost, close-form for any open
// form, and the runner's own test form.

#include "host/script/commands.h"
#include "host/script/demo_form.h"
#include "host/script/session.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/script_error.h"

namespace script {
namespace {

void openCommand(Session& session, const Arguments& args) {
    // The session's password and this caption are defaults that options may replace; the database
    // stays empty until the options have been read.
    OpenRequest request{args[0], "", session.openPassword(), "Cálculos de Produtos"};
    // The default is written like a script's own @KEY, so both are resolved by the same step after
    // the loop.
    std::string database = "@LAMBRE";
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Only the first equals sign splits the option, so "password=a=b" gives the value "a=b".
        const auto equals = option.find('=');
        std::string name = option.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : option.substr(equals + 1);
        // Without this, a bare "db" would pass as an option with an empty value; the cleared name
        // sends it to the error below.
        if (equals == std::string::npos)
            name.clear(); // not an option at all
        if (name == "db")
            database = value;
        else if (name == "password")
            request.password = value;
        else if (name == "caption")
            request.caption = value;
        else
            throw ui::ScriptError("open takes db=, password= and caption=, not " + quote(option));
    }
    // Resolving after the loop means that only the last db= counts, and the default key is not
    // looked up when the script gives another. "@KEY" loses its first character and is looked up
    // in the session; any other text is used as the location itself.
    request.database =
        database.starts_with("@") ? session.databaseLocation(database.substr(1)) : database;
    session.host().open(request);
}

void activateCommand(Session& session, const Arguments&) {
    session.host().activate();
}

void closeCommand(Session& session, const Arguments&) {
    session.host().close();
}

/// The clerk closes an open form with its window's close box.
void closeFormCommand(Session&, const Arguments& args) {
    ui::Form* form = ui::Application::instance().findForm(args[0]);
    if (form == nullptr)
        throw ui::ScriptError("no open form " + args[0]);
    form->close();
}

void openTestFormCommand(Session& session, const Arguments&) {
    openDemoForm(session);
}

// The upper limit of 4 for open is the user plus one of each option.
constexpr CommandSpec commands[] = {
    {"open", 1, 4, openCommand, "open USER [db=LOCATION|@KEY] [password=P] [caption=TEXT]"},
    {"activate", 0, 0, activateCommand, "activate"},
    {"close", 0, 0, closeCommand, "close"},
    {"close-form", 1, 1, closeFormCommand, "close-form FORM"},
    {"open-test-form", 0, 0, openTestFormCommand, "open-test-form"},
};

} // namespace

std::span<const CommandSpec> screenCommands() {
    return commands;
}

} // namespace script
