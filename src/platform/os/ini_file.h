#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

/// An INI file read and written by the rules of the Windows profile functions: "[section]"
/// lines, then "key=value" lines; section and key names in any letter case; blanks around
/// names and values dropped; the first of repeated sections or keys counts; lines before the
/// first section, lines starting with ";" and lines without "=" are ignored, never an error.
/// On disk: read as UTF-8 when the file is well-formed UTF-8, else as Windows-1252, with LF or
/// CRLF; written as Windows-1252 with CRLF. Inside, every text is UTF-8.
class IniFile {
public:
    /// Reads the file at `path`; a missing file reads as empty. Throws platform::Error
    /// ("EFOpenError") naming the file when it exists but cannot be read.
    explicit IniFile(std::string path);

    const std::string& path() const { return path_; }

    /// The value of `key` in `section`; a value enclosed in a pair of matching quotes (" or ')
    /// loses them; `defaultValue` when the section or the key is missing.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

    /// The value as a whole number (decimal with an optional sign, or hexadecimal after "0x"
    /// or "$"); `defaultValue` when missing, empty, not a number or out of range.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;

    /// True when the file has the section (even with no keys).
    bool sectionExists(std::string_view section) const;

    /// Sets `key` in `section` and writes the file at once: an existing key's line is replaced
    /// in place, a missing key goes after the last key of its section, a missing section is
    /// appended at the end; every other line stays as it was. Line breaks in the texts become
    /// blanks. Throws platform::Error ("EFCreateError") naming the file when it cannot be
    /// written (the change is then not kept).
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    /// writeString with the number in decimal.
    void writeInteger(std::string_view section, std::string_view key, int value);

private:
    struct Found {
        size_t sectionLine; // npos when the section is missing
        size_t keyLine;     // npos when the key is missing
        size_t insertAt;    // where a missing key of the section goes
    };
    Found find(std::string_view section, std::string_view key) const;

    std::string path_;
    std::vector<std::string> lines_; // the file's lines, UTF-8, without line ends
};

} // namespace os
