/*
 * Chooses the folder where a program keeps its own files, trying a folder set by the program, the
 * environment, the user's settings folder for an installed copy, and last the executable's folder.
 * Only the first is stored; the others are worked out again on each call.
 */
#include "platform/os/program_folder.h"

#include "platform/error.h"
#include "platform/os/installed_layout.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace os {

namespace {

// Held for each access to chosenFolder, and released before the environment and the disk are
// consulted.
std::mutex folderMutex;
std::string chosenFolder;

std::string withTrailingSlash(std::string folder) {
    // Empty must stay empty, because programFolder reads that as "none set"; adding "/" would
    // select the root folder.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string environment(const char* name) {
    // An unset variable reads as empty, so callers treat the two alike.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// An installed program cannot write beside /usr/bin: each user has a folder of their own.
std::string userFolder() {
    std::string base = environment("XDG_CONFIG_HOME");
    if (base.empty() && !environment("HOME").empty())
        base = environment("HOME") + "/.config";
    if (base.empty())
        throw platform::Error("EOSError", "Cannot tell the user's settings folder: neither "
                                          "XDG_CONFIG_HOME nor HOME is set.");
    const std::filesystem::path folder = std::filesystem::path(base) / "calculos";
    std::error_code failed;
    // Permissions are set only on a folder made here; one that already exists keeps its own.
    if (!std::filesystem::is_directory(folder, failed)) {
        std::filesystem::create_directories(folder, failed);
        if (!failed)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, failed);
        if (failed)
            throw platform::Error("EOSError", "Cannot make the folder " + folder.string() + ". " +
                                                  failed.message());
    }
    return withTrailingSlash(folder.string());
}

} // namespace

std::string programFolder() {
    {
        std::lock_guard lock(folderMutex);
        if (!chosenFolder.empty())
            return chosenFolder;
    }
    if (const std::string home = environment(kHomeVariable); !home.empty())
        return withTrailingSlash(home);
    if (installedLayout())
        return userFolder();
    return executableFolder();
}

void setProgramFolder(std::string folder) {
    std::lock_guard lock(folderMutex);
    chosenFolder = withTrailingSlash(std::move(folder));
}

} // namespace os
