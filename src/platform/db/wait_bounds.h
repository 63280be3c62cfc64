#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace db {

/// How long the program waits for a database server before it gives up, so that a server
/// that does not answer never freezes the screen. They bound attachments to servers only:
/// a file opened by the embedded engine answers or fails by itself.
struct WaitBounds {
    /// Reaching the server and attaching (the client's connect timeout).
    std::chrono::seconds connect{10};
    /// One statement, commit or rollback, with every row it returns; then the watchdog asks
    /// the server to cancel it.
    std::chrono::seconds statement{30};
    /// After the cancel: the client side of the connection is closed when the server has
    /// not answered it in this time either.
    std::chrono::seconds cancel{5};
};

/// The bounds in force for the whole process (the defaults above until set).
WaitBounds waitBounds();
/// Sets the bounds for the attachments and statements that start from now on.
void setWaitBounds(const WaitBounds& bounds);
/// The bounds written "connect,statement,cancel" in whole seconds, each at least 1
/// ("10,30,5" are the defaults); nothing for any other text.
std::optional<WaitBounds> parseWaitBounds(std::string_view text);

} // namespace db
