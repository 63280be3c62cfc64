#include "plugin/host_notice.h"

#include "plugin/calculos.h"

#include <dlfcn.h>

namespace calc {

void notifyHostOpen(std::int32_t libraryId) {
    // The executable is loaded already: this only adds a reference to it.
    void* executable = dlopen(nullptr, RTLD_NOW);
    if (executable == nullptr)
        return;
    if (void* symbol = dlsym(executable, "SetLibOpen"))
        reinterpret_cast<CalcSetLibOpen>(symbol)(libraryId);
    dlclose(executable);
}

} // namespace calc
