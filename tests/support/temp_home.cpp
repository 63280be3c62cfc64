/*
 * Makes a uniquely named folder under TMPDIR, or under /tmp when that is unset or empty, and has
 * makeHome fill it.
 */
#include "support/temp_home.h"

#include "store/database_locations.h"
#include "store/home_maker.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace calc::test {

TempHome::TempHome(const std::vector<std::string>& sqlFiles) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/calc-home-XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name from here
    // on.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    path_ = pattern + "/";
    // A constructor that throws gets no destructor call, so the half-filled folder must be removed
    // here.
    try {
        calc::makeHome(CALC_TEMPLATE_DIR, path_, sqlFiles);
    } catch (const std::exception&) {
        std::filesystem::remove_all(pattern);
        throw;
    }
}

TempHome::~TempHome() {
    std::error_code ignored; // a folder left behind in /tmp is no reason to fail a test
    std::filesystem::remove_all(path_, ignored);
}

std::string TempHome::location(std::string_view key) const {
    // A mistyped key fails by name here instead of giving a path to no file.
    if (std::find(calc::kDbConfigKeys.begin(), calc::kDbConfigKeys.end(), key) ==
        calc::kDbConfigKeys.end())
        throw std::invalid_argument("no dbconfig.ini key " + std::string(key));
    return calc::homeDatabase(path_, key);
}

} // namespace calc::test
