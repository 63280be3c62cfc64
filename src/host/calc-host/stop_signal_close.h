#pragma once

class QWidget;

namespace host {

/// Once SIGTERM or SIGINT arrives (os::catchStopSignals), closes `window` from the event loop
/// as its close box would: a modal dialog that is open is closed first, as its own close box
/// would close it, and the window only when the handler that showed the dialog has returned.
void closeOnStopSignal(QWidget& window);

} // namespace host
