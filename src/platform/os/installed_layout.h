#pragma once

#include <optional>
#include <string>

namespace os {

/// The folders of an installed copy of the programs, each ending in "/". They are found from
/// the executable's folder by the relative layout the build was configured with
/// (PREFIX/bin -> PREFIX/share/calculos, PREFIX/lib/<arch>/calculos), so a copy unpacked
/// under another root finds its own.
struct InstalledLayout {
    /// Read-only data: dbconfig.defaults.ini, the schemas, the demo files.
    std::string data;
    /// The plug-in, the template databases and helper programs.
    std::string library;
};

/// The folder of the running executable, ending in "/". Throws platform::Error ("EOSError")
/// when the system cannot tell the executable's path.
std::string executableFolder();

/// The installed layout around the running executable; nullopt when its data folder is
/// missing (a build tree, or a program copied elsewhere).
std::optional<InstalledLayout> installedLayout();

} // namespace os
