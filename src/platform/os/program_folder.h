#pragma once

#include <string>

namespace os {

/// The environment variable that names the program folder of every program started with it
/// (calc-host passes its --home to the plug-in this way).
inline constexpr const char* kHomeVariable = "CALC_HOME";

/// The folder that plays the host executable's folder (dbconfig.ini, config_columns.ini,
/// KVLError.log, ListaCalculo/), ending in "/" so that folder + file name is a path: the folder
/// set by setProgramFolder when there is one, else $CALC_HOME when set, else, for an installed
/// program (os::installedLayout), the user's $XDG_CONFIG_HOME/calculos (~/.config/calculos;
/// made, private to the user, when missing), else the folder of the running executable.
/// Throws platform::Error ("EOSError") when the system cannot tell the executable's path, or
/// when an installed program has neither $XDG_CONFIG_HOME nor $HOME or cannot make the folder.
std::string programFolder();

/// Makes `folder` the program folder from now on (calc-script's --home); a missing trailing
/// "/" is added; an empty folder goes back to the default above.
void setProgramFolder(std::string folder);

} // namespace os
