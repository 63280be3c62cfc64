#pragma once

#include <string>

namespace os {

/// The folder of the running program (the host's executable, not the library), ending in
/// "/" so that folder + file name is a path; the folder set by setProgramFolder when there is
/// one. Throws platform::Error ("EOSError") when the system cannot tell the executable's path.
std::string programFolder();

/// Makes `folder` the program folder from now on (calc-script's --home); a missing trailing
/// "/" is added; an empty folder goes back to the executable's own.
void setProgramFolder(std::string folder);

} // namespace os
