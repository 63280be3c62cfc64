/*
 * Finds the client/server tests' server and password through environment variables and opens a
 * database file to the server process.
 */
#include "support/server_access.h"

#include "platform/os/text_file.h"

#include <cstdlib>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace calc::test {

namespace fs = std::filesystem;

std::string testServer() {
    const char* host = std::getenv("CALC_FB_SERVER");
    return host ? host : "";
}

std::string serverPassword() {
    const char* file = std::getenv("CALC_FB_PASSWORD_FILE");
    if (!file)
        return {};
    std::string text = os::readTextFile(file);
    size_t at = text.find("ISC_PASSWORD=");
    if (at == std::string::npos)
        return {};
    // 13 is the length of "ISC_PASSWORD=". If no line break follows, the count is far too large
    // and substr stops at the end of the text.
    std::string value = text.substr(at + 13, text.find_first_of("\r\n", at) - at - 13);
    // Quotes are stripped only as a pair; the size check keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

void shareWithServer(const fs::path& file) {
    fs::permissions(file.parent_path(), fs::perms::others_exec, fs::perm_options::add);
    // Only root can give a file away; otherwise, or without a firebird account, the file is opened
    // to others instead.
    if (passwd* user = getpwnam("firebird"); user && geteuid() == 0) {
        if (chown(file.c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot give " + file.string() + " to the firebird user");
    } else {
        fs::permissions(file, fs::perms::others_read | fs::perms::others_write,
                        fs::perm_options::add);
    }
}

} // namespace calc::test
