#include "platform/db/stop_signals_client.h"

#include "platform/db/firebird.h"
#include "platform/error.h"

#include <ibase.h>

namespace db {
namespace {

// Called by the client's shutdown thread to confirm a shutdown: non-zero refuses it.
int refuseSignalShutdown(const int reason, const int, void*) {
    return reason == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

void leaveStopSignalsToProgram() {
    ISC_STATUS_ARRAY status = {};
    if (fb_shutdown_callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr) != 0)
        throw platform::Error("EIBClientError",
                              "Cannot keep the database client from ending the connections on a "
                              "stop signal");
}

} // namespace db
