#pragma once

#include "platform/os/regular_file.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workbook {

class ReadOnlyFile;

/// One stream of a compound file, read from the file on demand: the file places of its sectors
/// are known, not their bytes.
class CompoundStream {
public:
    CompoundStream(std::shared_ptr<const ReadOnlyFile> file, std::vector<std::uint64_t> sectors,
                   std::uint32_t sectorSize, std::uint64_t size, std::string where);

    std::uint64_t size() const { return size_; }
    /// Reads `count` bytes from `offset` into `into`; returns how many there were before the
    /// stream's end. Throws platform::Error when the file ends before a sector of the stream.
    std::size_t read(std::uint64_t offset, char* into, std::size_t count) const;

private:
    std::shared_ptr<const ReadOnlyFile> file_;
    std::vector<std::uint64_t> sectors_; // file offset of each sector, in stream order
    std::uint32_t sectorSize_;
    std::uint64_t size_;
    std::string where_;
};

/// An OLE2 compound file (the container of .xls workbooks): its header, allocation tables and
/// directory are read and checked when it opens; every sector chain is followed with its
/// bounds and loops checked.
class CompoundFile {
public:
    /// Reads the opened `file`, named `label` in messages. Throws platform::Error ("Planilha
    /// inválida: LABEL: ...") when it is larger than kMaxXlsBytes, cannot be read, or its
    /// header, allocation tables or directory are malformed.
    CompoundFile(os::RegularFile file, std::string label);
    ~CompoundFile();

    /// The stream named `name` (ASCII, any case) right under the root storage; nothing when
    /// there is none. Throws platform::Error when its sectors are malformed.
    std::optional<CompoundStream> stream(std::string_view name);

private:
    struct Entry {
        std::u16string name;
        std::uint8_t type;
        std::uint32_t left, right, child;
        std::uint32_t start;
        std::uint64_t size;
    };

    void readHeader();
    std::vector<std::uint32_t> fatSectorNumbers(std::string_view header) const;
    void readDirectory(std::uint32_t first);
    std::vector<std::uint64_t> chain(std::uint32_t first, std::uint64_t sectors,
                                     std::string_view what) const;
    std::vector<std::uint64_t> miniChain(std::uint32_t first, std::uint64_t size);
    std::uint64_t sectorOffset(std::uint32_t sector) const;
    std::string sectorBytes(std::uint32_t sector) const;

    std::shared_ptr<const ReadOnlyFile> file_;
    std::string label_;
    std::uint32_t sectorSize_ = 512;
    std::uint32_t miniFatStart_ = 0;
    std::uint32_t miniFatSectors_ = 0;
    std::vector<std::uint32_t> fat_;
    std::vector<std::uint32_t> miniFat_;
    std::vector<Entry> entries_;
    std::vector<std::uint64_t> miniStream_; // file offsets of the root entry's sectors
    std::uint64_t miniStreamSize_ = 0;
};

} // namespace workbook
