#include "store/error_handler.h"

#include "platform/db/database.h"
#include "platform/db/database_error.h"
#include "platform/error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/utf8.h"
#include "store/error_log.h"

namespace calc {

std::string boundedErrorText(std::string_view message) {
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < message.size() && characters < kMostErrorCharacters) {
        end += ui::characterBytes(message, end);
        ++characters;
    }
    if (end == message.size())
        return std::string(message);
    return std::string(message.substr(0, end)) + "…";
}

void handleUncaughtError(const std::exception& error, const ErrorScene& scene) {
    const std::string message = boundedErrorText(error.what());
    // A deadlock leaves the connection's transactions unusable: start the next operation anew.
    if (std::string_view(error.what()).find("deadlock") != std::string_view::npos) {
        scene.connection.disconnect();
        scene.connection.connect();
    } else if (db::isConnectionLost(error)) {
        // The server went away: the next operation attaches afresh once it is back, instead
        // of failing on the dead connection until another store is chosen.
        scene.connection.dropConnection();
    }
    appendErrorLog({.message = message,
                    .className = platform::errorClassName(error),
                    .focusedControl = scene.focusedControl,
                    .caption = scene.caption});
    ui::messageBox({.text = message + "\r\r" + std::string(kErrorAdvice),
                    .type = ui::MessageType::Information,
                    .buttons = ui::MessageButtons::Ok});
}

} // namespace calc
