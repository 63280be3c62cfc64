#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace db {
class Database;
}

namespace calc {

/// The text the clerk reads under every error the screen did not handle.
inline constexpr std::string_view kErrorAdvice =
    "Para mais informações fale com o Administrador do Sistema";

/// The screen an uncaught error happened on.
struct ErrorScene {
    db::Database& connection;   ///< the screen's connection, renewed after a deadlock
    std::string focusedControl; ///< the active control's name; empty when none
    std::string caption;        ///< the screen's caption
};

/// The most characters of an error's message that the box and the log show.
inline constexpr std::size_t kMostErrorCharacters = 1000;

/// `message` cut after kMostErrorCharacters characters, with "…" where it was cut; whole when
/// shorter.
std::string boundedErrorText(std::string_view message);

/// Handles an error no operation caught: when its message contains "deadlock" (lower case)
/// the connection is closed and opened again with the same name and login; when the error
/// says the connection to the server is lost, the connection is dropped and the next
/// operation attaches afresh. Then a record goes to the error log (silently lost when the log
/// cannot be written) and an information box shows the message (cut by boundedErrorText), two
/// carriage returns and kErrorAdvice. When the reconnection fails its error leaves the
/// handler: nothing is logged and no box is shown.
void handleUncaughtError(const std::exception& error, const ErrorScene& scene);

} // namespace calc
