#include "fuzz_check.h"
#include "platform/os/ini_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view kBlanks = " \t\r\f\v";

// One file per process, so parallel fuzzing jobs never share it.
const std::string& scratchPath() {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("ini_file_fuzz." + std::to_string(::getpid()) + ".ini"))
                                        .string();
    return path;
}

void writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A name the file can hold as it is: one line, no blanks around it, none of `forbidden` in it.
bool isPlainName(std::string_view name, std::string_view forbidden) {
    return name.find_first_of("\r\n") == std::string_view::npos &&
           name.find_first_of(forbidden) == std::string_view::npos &&
           (name.empty() || (kBlanks.find(name.front()) == std::string_view::npos &&
                             kBlanks.find(name.back()) == std::string_view::npos));
}

// What reading gives back for a written value: blanks for line breaks, no blanks around it,
// enclosing quotes dropped.
std::string readBack(std::string value) {
    std::ranges::replace(value, '\r', ' ');
    std::ranges::replace(value, '\n', ' ');
    const auto first = value.find_first_not_of(kBlanks);
    value = first == std::string::npos
                ? std::string()
                : value.substr(first, value.find_last_not_of(kBlanks) - first + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

} // namespace

// Any file reads without error; a value written reads back at once and, when nothing is lost to
// the code page, from the rewritten file too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(32);
    const std::string key = input.ConsumeRandomLengthString(32);
    const std::string value = input.ConsumeRandomLengthString(64);
    const std::string file = input.ConsumeRemainingBytesAsString();
    writeBytes(scratchPath(), file);

    os::IniFile ini(scratchPath());
    ini.readInteger(section, key, 0);
    ini.writeString(section, key, value);
    const std::string stored = ini.readString(section, key, "\x01");
    const bool plainKey = !key.empty() && key.front() != ';' && key.front() != '[';
    if (isPlainName(section, "]") && isPlainName(key, "=") && plainKey)
        FUZZ_CHECK(stored == readBack(value));

    if (isAscii(file) && isAscii(section) && isAscii(key) && isAscii(value)) {
        const os::IniFile reread(scratchPath());
        FUZZ_CHECK(reread.readString(section, key, "\x01") == stored);
        FUZZ_CHECK(reread.sectionExists(section) == ini.sectionExists(section));
    }
    return 0;
}
