#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calc {

// A home folder for tests and demonstrations: a dbconfig.ini whose [DB] section points every
// key at a fresh copy of a template database in the folder.

/// The database file that makeHome gives `key` in `home`: "<home>/<key in lower case>.fdb".
std::string homeDatabase(std::string_view home, std::string_view key);

/// Fills `home` (created when missing; existing copies are replaced): suporte.fdb copied to
/// the support key's file, loja.fdb from `templates` to each store's file, dbconfig.ini with
/// every key's absolute location, then each SQL file run on every store copy (in the given
/// order, each in one transaction, by the embedded engine). With a `server` ("host" or
/// "host/port") dbconfig.ini gives every file through that server ("server:/path") instead.
/// Throws platform::Error naming the file that failed.
void makeHome(const std::string& templates, const std::string& home,
              const std::vector<std::string>& sqlFiles = {}, const std::string& server = {});

} // namespace calc
