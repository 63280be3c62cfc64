#include "store/error_handler.h"

#include "platform/db/database.h"
#include "platform/error.h"
#include "platform/ui/dialogs.h"
#include "store/error_log.h"

namespace calc {

void handleUncaughtError(const std::exception& error, const ErrorScene& scene) {
    const std::string message = error.what();
    // A deadlock leaves the connection's transactions unusable: start the next operation anew.
    if (message.find("deadlock") != std::string::npos) {
        scene.connection.disconnect();
        scene.connection.connect();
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
