/*
 * Reads in binary and drops one trailing CR, so CRLF and LF files give the same password; an empty
 * file gives an empty string.
 */
#include "host/shared/password_file.h"

#include <fstream>
#include <stdexcept>

namespace host {

std::string readPasswordFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the password file " + path);
    std::string password;
    std::getline(file, password);
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

} // namespace host
