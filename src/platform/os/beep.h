#pragma once

#include <functional>

namespace os {

/// The sounds the screens ask for: the plain beep and the "asterisk" of a finished save.
enum class BeepSound { Plain, Asterisk };

/// Sounds the system beep: the handler set by setBeepHandler when there is one, otherwise a
/// BEL on the terminal when standard error is one, and nothing when it is not.
void beep(BeepSound sound = BeepSound::Plain);

/// Makes `handler` play every beep from now on (the Qt view's own beep, a test's counter); an
/// empty handler goes back to the terminal bell.
void setBeepHandler(std::function<void(BeepSound)> handler);

} // namespace os
