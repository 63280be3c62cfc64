#pragma once

#include <array>
#include <string>
#include <string_view>

namespace calc {

/// The keys of section "DB" of dbconfig.ini, in the order they are read.
inline constexpr std::array<std::string_view, 14> kDbConfigKeys = {
    "SUPORTE", "LAMBRE",   "FERUNDA",    "MARUCEDA", "VOLTERIM", "CIRVA",    "PARVILOT",
    "KTV-1",   "SOLVANTE", "KT-FERUNDA", "KT-OSVEL", "KTW-1",    "ZENDRAKO", "SIBELAN"};

/// Where each store's database and the support database lie ("server:/path/loja.fdb");
/// all empty until first read.
class DatabaseLocations {
public:
    /// The location of the store whose code is exactly `code`; empty for any other code.
    const std::string& ofStore(std::string_view code) const;
    /// The location of the support database.
    const std::string& ofSupport() const;
    /// The location under a dbconfig.ini key ("FERUNDA", "SUPORTE", compared exactly); empty
    /// for any other key.
    const std::string& ofKey(std::string_view key) const;
    /// Sets the location under one of kDbConfigKeys; other keys are ignored.
    void setKey(std::string_view key, std::string location);

private:
    std::array<std::string, kDbConfigKeys.size()> locations_;
};

/// The file with the built-in locations, one per key of section "DB": beside dbconfig.ini,
/// else (an installed program) in the installed layout's data folder (/usr/share/calculos/).
inline constexpr std::string_view kDbConfigDefaultsFile = "dbconfig.defaults.ini";

/// Re-reads `locations` from dbconfig.ini in the program folder, key by key in the order of
/// kDbConfigKeys; a key missing from the file takes its default from kDbConfigDefaultsFile
/// (empty without that file). Without dbconfig.ini nothing changes. Nothing is
/// written. Throws platform::Error naming the file when one exists but cannot be read.
void readDatabaseLocations(DatabaseLocations& locations);

} // namespace calc
