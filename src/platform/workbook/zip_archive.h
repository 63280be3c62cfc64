#pragma once

#include "platform/os/regular_file.h"
#include "platform/workbook/byte_stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

typedef struct zip zip_t;
typedef struct zip_file zip_file_t;

namespace workbook {

class ZipEntry;

/// A zip package opened for reading; entries are inflated with bounds (see limits.h).
class ZipArchive {
public:
    /// Reads the zip package of `file`, which it takes over, named `label` in messages. Throws
    /// platform::Error when it cannot be read as a zip.
    ZipArchive(os::RegularFile file, std::string label);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::string& label() const { return label_; }
    /// True when an entry has this name (letter case ignored, as in OOXML packages).
    bool contains(std::string_view name) const;
    /// A reader of the entry; throws platform::Error when it is missing or cannot be opened.
    std::unique_ptr<ZipEntry> open(std::string_view name) const;
    /// The whole entry inflated; throws as open() and ZipEntry::read() do.
    std::string readAll(std::string_view name) const;

private:
    zip_t* zip_;
    std::string label_;
};

/// One entry being inflated, a chunk at a time.
class ZipEntry : public ByteStream {
public:
    ZipEntry(zip_file_t* file, std::uint64_t limit, std::string where);
    ~ZipEntry() override;
    ZipEntry(const ZipEntry&) = delete;
    ZipEntry& operator=(const ZipEntry&) = delete;

    /// "file, entry", for messages.
    const std::string& where() const override { return where_; }
    /// Up to `size` more inflated bytes into `buffer`; 0 at the end. Throws platform::Error when
    /// the entry inflates past its bound or is damaged (a bad checksum shows at the end).
    std::size_t read(char* buffer, std::size_t size) override;

private:
    zip_file_t* file_;
    std::uint64_t limit_;
    std::uint64_t done_ = 0;
    std::string where_;
};

} // namespace workbook
