#pragma once

namespace os {

/// SIGTERM and SIGINT ask the program to stop instead of ending it at once: from now on they
/// only set the stop request below, which the program polls between steps (a script's
/// commands, a batch run's rows) or watches in its event loop, then ends as its user would.
/// Safe to call more than once. The database client, which handles these signals itself,
/// must be told to leave them to the program (db::leaveStopSignalsToProgram).
void catchStopSignals();

/// The signal that asked to stop (SIGTERM or SIGINT); 0 while none did.
int stopSignal();

/// A descriptor that becomes readable once a stop signal arrived, for an event loop; -1
/// before catchStopSignals.
int stopSignalDescriptor();

} // namespace os
