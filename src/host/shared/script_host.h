#pragma once

#include <memory>
#include <string>

namespace script {

/// What the host hands to CallProc when a script opens the screen.
struct OpenRequest {
    std::string user;
    /// The database location (the db= option, or the dbconfig.ini location of its @KEY).
    std::string database;
    std::string password;
    std::string caption;
};

/// The main screen as calc-script drives it: the screen's side implements this, so the
/// runner stays free of the screen's code.
class ScriptHost {
public:
    virtual ~ScriptHost();

    /// Does what the host does when the user opens the module: CallProc with the request
    /// (the screen is built, connected and shown), then the screen is activated.
    virtual void open(const OpenRequest& request) = 0;
    /// The screen becomes the active window again (its activation runs).
    virtual void activate() = 0;
    /// The screen is closed.
    virtual void close() = 0;
    /// The open screen, if any, is closed as its close box would close it.
    virtual void closeIfOpen() = 0;
};

/// The screen built into calc-script; null while calc-script has none.
std::unique_ptr<ScriptHost> makeScriptHost();

} // namespace script
