#include "platform/os/password_file.h"

#include "platform/os/text_file.h"

namespace os {

namespace {

// A password file holds one short line; anything larger is no password file.
constexpr std::uint64_t kMaxPasswordFileBytes = 64 * 1024;

} // namespace

std::string readPasswordFile(const std::string& path) {
    const std::string bytes = readFileBytes(path, kMaxPasswordFileBytes);
    std::string password = bytes.substr(0, bytes.find('\n'));
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

} // namespace os
