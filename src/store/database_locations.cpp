/*
 * Keeps one database location per configuration key and fills them from dbconfig.ini and a
 * defaults file. The array runs parallel to kDbConfigKeys: slotOf turns a key into an index, and
 * reads and writes go through it. Stores are looked up by code first, then by their key.
 */
#include "store/database_locations.h"

#include "platform/os/ini_file.h"
#include "platform/os/installed_layout.h"
#include "platform/os/program_folder.h"
#include "platform/os/text_file.h"
#include "store/store_registry.h"

namespace calc {

namespace {

constexpr std::string_view kSection = "DB";

// The getters return references, so "no location" needs an object that outlives the call.
const std::string kNoLocation;

// The slot of `key` in kDbConfigKeys, or kDbConfigKeys.size() when it is none of them.
size_t slotOf(std::string_view key) {
    size_t slot = 0;
    while (slot < kDbConfigKeys.size() && kDbConfigKeys[slot] != key)
        ++slot;
    return slot;
}

// The defaults beside dbconfig.ini, else for an installed program the installed ones.
std::string defaultsFile(const std::string& folder) {
    const std::string beside = folder + std::string(kDbConfigDefaultsFile);
    if (os::fileExists(beside))
        return beside;
    const auto layout = os::installedLayout();
    // With neither file present the path beside dbconfig.ini is returned, and the defaults then
    // come out empty.
    return layout ? layout->data + std::string(kDbConfigDefaultsFile) : beside;
}

} // namespace

const std::string& DatabaseLocations::ofKey(std::string_view key) const {
    const size_t slot = slotOf(key);
    return slot < locations_.size() ? locations_[slot] : kNoLocation;
}

const std::string& DatabaseLocations::ofStore(std::string_view code) const {
    const auto store = findStore(code);
    // Code and key can be spelled differently: MARUÇEDA is not among kDbConfigKeys, which has
    // MARUCEDA.
    return store ? ofKey(store->configKey) : kNoLocation;
}

const std::string& DatabaseLocations::ofSupport() const {
    return ofKey(kSupportConfigKey);
}

void DatabaseLocations::setKey(std::string_view key, std::string location) {
    const size_t slot = slotOf(key);
    if (slot < locations_.size())
        locations_[slot] = std::move(location);
}

void readDatabaseLocations(DatabaseLocations& locations) {
    const std::string folder = os::programFolder();
    const std::string path = folder + "dbconfig.ini";
    if (!os::fileExists(path))
        return;
    const os::IniFile defaults(defaultsFile(folder));
    const os::IniFile config(path);
    for (std::string_view key : kDbConfigKeys)
        locations.setKey(key,
                         config.readString(kSection, key, defaults.readString(kSection, key, "")));
}

} // namespace calc
