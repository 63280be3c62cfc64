/*
 * Defines the virtual destructor through which a unique_ptr<ScriptHost> destroys the concrete
 * host.
 */
#include "host/shared/script_host.h"

namespace script {

ScriptHost::~ScriptHost() = default;

} // namespace script
