// The host's call-back, exported from the executable: the plug-in looks it up by name.

#include "host_window.h"
#include "plugin/calculos.h"

extern "C" {

__attribute__((visibility("default"))) void CALCULOS_CALL SetLibOpen(int32_t libraryId) {
    if (host::HostWindow* window = host::HostWindow::current())
        window->markOpen(libraryId);
}

} // extern "C"
