/*
 * Reads the first line of a file as a password, dropping the CR that a CRLF line end leaves; an
 * empty file gives an empty password.
 */
#include "platform/os/password_file.h"

#include "platform/error.h"

#include <fstream>

namespace os {

std::string readPasswordFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw platform::Error("EFOpenError", "Cannot read the password file " + path);
    std::string password;
    std::getline(file, password);
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

} // namespace os
