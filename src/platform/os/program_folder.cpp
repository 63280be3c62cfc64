#include "platform/os/program_folder.h"

#include "platform/error.h"

#include <cerrno>
#include <cstring>
#include <limits.h>
#include <mutex>
#include <unistd.h>

namespace os {

namespace {

std::mutex folderMutex;
std::string chosenFolder;

std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string executableFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length < 0 || static_cast<size_t>(length) >= sizeof path)
        throw platform::Error("EOSError", std::string("Cannot tell the program's folder from "
                                                      "/proc/self/exe. ") +
                                              std::strerror(length < 0 ? errno : ENAMETOOLONG));
    const std::string executable(path, static_cast<size_t>(length));
    return executable.substr(0, executable.rfind('/') + 1);
}

} // namespace

std::string programFolder() {
    {
        std::lock_guard lock(folderMutex);
        if (!chosenFolder.empty())
            return chosenFolder;
    }
    return executableFolder();
}

void setProgramFolder(std::string folder) {
    std::lock_guard lock(folderMutex);
    chosenFolder = withTrailingSlash(std::move(folder));
}

} // namespace os
