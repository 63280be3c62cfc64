/*
 * Finds the folder of the running program through /proc/self/exe and derives the installed data
 * and library folders from it, reporting a layout only when the data folder is there.
 */
#include "platform/os/installed_layout.h"

#include "platform/error.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits.h>
#include <unistd.h>

// CALC_DATA_FROM_BIN and CALC_LIBRARY_FROM_BIN, the installed folders relative to the
// programs' folder, come from the build (src/CMakeLists.txt).

namespace os {

namespace {

// Works on the text alone, without the disk: "/usr/bin/" and "../share/x/" give "/usr/share/x/".
std::string folderFrom(const std::string& bin, const char* relative) {
    return (std::filesystem::path(bin) / relative).lexically_normal().string();
}

} // namespace

std::string executableFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts a long path without an error, so a result that fills the buffer counts as too
    // long.
    if (length < 0 || static_cast<size_t>(length) >= sizeof path)
        throw platform::Error("EOSError", std::string("Cannot tell the program's folder from "
                                                      "/proc/self/exe. ") +
                                              std::strerror(length < 0 ? errno : ENAMETOOLONG));
    const std::string executable(path, static_cast<size_t>(length));
    return executable.substr(0, executable.rfind('/') + 1);
}

std::optional<InstalledLayout> installedLayout() {
    const std::string bin = executableFolder();
    InstalledLayout layout{folderFrom(bin, CALC_DATA_FROM_BIN "/"),
                           folderFrom(bin, CALC_LIBRARY_FROM_BIN "/")};
    std::error_code failed;
    // With an error code the test does not throw; a folder that cannot be examined counts as
    // missing.
    if (!std::filesystem::is_directory(layout.data, failed))
        return std::nullopt;
    return layout;
}

} // namespace os
