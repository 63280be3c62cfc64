#include "host/script/script_host.h"

namespace script {

// The main screen plugs in here once it exists: this returns its ScriptHost.
std::unique_ptr<ScriptHost> makeScriptHost() {
    return nullptr;
}

} // namespace script
