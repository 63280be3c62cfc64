#pragma once

namespace db {

/// The database client ends every attachment of the process when SIGTERM or SIGINT arrives
/// and lets the process run on without them; from now on it refuses to, so that the program,
/// having caught the signals itself (os::catchStopSignals), can finish its step and close its
/// connections as usual. The client's shutdown at exit is not affected.
void leaveStopSignalsToProgram();

} // namespace db
