#include "platform/db/firebird.h"

#include "platform/error.h"

namespace db::fb {

Firebird::IMaster* master() {
    static Firebird::IMaster* const instance = Firebird::fb_get_master_interface();
    return instance;
}

std::string messageOf(const Firebird::FbException& error) {
    char buffer[4096] = {};
    master()->getUtilInterface()->formatStatus(buffer, sizeof buffer - 1, error.getStatus());
    return buffer;
}

void throwError(const Firebird::FbException& error, std::string_view addendum) {
    throw platform::Error("EIBInterBaseError", messageOf(error) + std::string(addendum));
}

} // namespace db::fb
