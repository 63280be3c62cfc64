#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calc::test {

/// A fresh temporary home folder for one test: dbconfig.ini whose [DB] keys point at fresh
/// copies of the template databases (suporte.fdb for "SUPORTE", loja.fdb for every store),
/// each SQL file run on every store copy. The folder and all in it go at the end.
class TempHome {
public:
    explicit TempHome(const std::vector<std::string>& sqlFiles = {});
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    /// The folder, ending in "/".
    const std::string& path() const { return path_; }
    /// The database location under a dbconfig.ini key ("LAMBRE", "KTV-1", "SUPORTE").
    std::string location(std::string_view key) const;

private:
    std::string path_;
};

} // namespace calc::test
