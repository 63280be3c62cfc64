#pragma once

#include <filesystem>
#include <string>

namespace calc::test {

/// The server of the client/server tests (CALC_FB_SERVER); empty when none is set.
std::string testServer();

/// ISC_PASSWORD of the installation's SYSDBA.password file (CALC_FB_PASSWORD_FILE); empty
/// when none is set.
std::string serverPassword();

/// The server runs as the firebird user: it must be able to reach and write the file (the
/// folders above the temporary home, /tmp and the like, are open to all).
void shareWithServer(const std::filesystem::path& file);

} // namespace calc::test
