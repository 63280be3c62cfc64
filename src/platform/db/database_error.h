#pragma once

#include "platform/error.h"

#include <exception>
#include <string>

namespace db {

/// An error the database client reported ("EIBInterBaseError"): the client's message, and
/// apart from it what the error log and the clerk need not read.
class DatabaseError : public platform::Error {
public:
    DatabaseError(const std::string& message, bool connectionLost, std::string statement = {})
        : platform::Error("EIBInterBaseError", message), connectionLost_(connectionLost),
          statement_(std::move(statement)) {}

    /// True when the connection to the server is gone (a network error, or a wait the
    /// watchdog gave up): the attachment is of no more use.
    bool connectionLost() const noexcept { return connectionLost_; }
    /// The first line of the statement that failed; empty when none did.
    const std::string& statement() const noexcept { return statement_; }

private:
    bool connectionLost_;
    std::string statement_;
};

/// True when `error` is a DatabaseError whose connection is lost.
bool isConnectionLost(const std::exception& error);

} // namespace db
