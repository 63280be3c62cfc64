/*
 * Opens an OLE2 compound file and hands out its named streams as lists of file offsets, so stream
 * bytes are read only on request. Opening runs in a fixed order: the header gives the sector size,
 * the allocation table is loaded next, and the directory is then followed through that table. A
 * lookup walks the directory entries under the root and turns the match's sector chain into
 * offsets, through the mini tables when the stream is small. The streams share ownership of the
 * file with the object that made them, so they may outlive it. Malformed input ends in an
 * exception from invalidWorkbook.
 */
#include "platform/workbook/compound_file.h"

#include "platform/workbook/limits.h"
#include "platform/workbook/workbook_error.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace workbook {

// The file, read at given offsets.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(os::RegularFile file) : file_(std::move(file)) {}

    std::uint64_t size() const { return file_.size(); }
    /// Reads `count` bytes at `offset`; false when the file has fewer or cannot be read.
    bool read(std::uint64_t offset, char* into, std::size_t count) const {
        // pread may return fewer bytes than asked, so the loop goes on from where it stopped. It
        // takes its own offset and leaves the descriptor's position alone, so streams sharing the
        // file don't disturb each other.
        while (count > 0) {
            const ssize_t n = ::pread(file_.descriptor(), into, count, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR)
                continue;
            // Zero means the file ended before `count` bytes; `into` may by then be partly filled.
            if (n <= 0)
                return false;
            into += n;
            offset += static_cast<std::uint64_t>(n);
            count -= static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    os::RegularFile file_;
};

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
// Also the smaller of the two sector sizes accepted, which is how readDirectory tells the two
// layouts apart.
constexpr std::uint32_t kHeaderSize = 512;
constexpr std::uint32_t kMiniSectorSize = 64;
constexpr std::uint32_t kMiniStreamCutoff = 4096;
constexpr std::uint32_t kEntrySize = 128;
// A workbook's directory holds a handful of entries.
constexpr std::size_t kMaxEntries = 65'536;
constexpr std::uint8_t kStreamEntry = 2, kRootEntry = 5;

// Little-endian, whatever the host. The casts to unsigned char keep bytes from 0x80 up from being
// sign-extended. There is no bounds check: the caller must know that `at + 1` lies inside `bytes`.
std::uint16_t u16At(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t u32At(std::string_view bytes, std::size_t at) {
    // The high half is widened to unsigned before the shift, since a 16-bit value would be
    // promoted to int and could overflow it. The bytes FE FF FF FF give 0xFFFE and 0xFFFF, joined
    // as 0xFFFFFFFE, the end of a chain.
    return u16At(bytes, at) | static_cast<std::uint32_t>(u16At(bytes, at + 2)) << 16;
}

// Folds only a to z; accented letters compare as they are.
char16_t upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool sameName(std::u16string_view name, std::string_view ascii) {
    if (name.size() != ascii.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (upper(name[i]) != upper(static_cast<char16_t>(ascii[i])))
            return false;
    return true;
}

} // namespace

CompoundStream::CompoundStream(std::shared_ptr<const ReadOnlyFile> file,
                               std::vector<std::uint64_t> sectors, std::uint32_t sectorSize,
                               std::uint64_t size, std::string where)
    : file_(std::move(file)), sectors_(std::move(sectors)), sectorSize_(sectorSize), size_(size),
      where_(std::move(where)) {}

// Splits the request at sector edges, because neighbours in the stream may lie far apart in the
// file. With 64-byte sectors, 50 bytes from offset 100 become 28 bytes at place 36 of sector 1,
// then 22 from the start of sector 2.
std::size_t CompoundStream::read(std::uint64_t offset, char* into, std::size_t count) const {
    if (offset >= size_)
        return 0;
    // Bounds the sector index below: `sectors_` must cover `size_` rounded up to whole sectors, as
    // both chain functions ensure for the streams made here.
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
    std::size_t done = 0;
    while (done < count) {
        const std::uint64_t at = offset + done;
        const std::uint64_t within = at % sectorSize_;
        const std::size_t piece =
            static_cast<std::size_t>(std::min<std::uint64_t>(count - done, sectorSize_ - within));
        if (!file_->read(sectors_[static_cast<std::size_t>(at / sectorSize_)] + within, into + done,
                         piece))
            throw invalidWorkbook(where_, "arquivo cortado");
        done += piece;
    }
    return count;
}

CompoundFile::CompoundFile(os::RegularFile file, std::string label)
    : file_(std::make_shared<const ReadOnlyFile>(std::move(file))), label_(std::move(label)) {
    // Checked before anything is read, so the tables built later are bounded by the size limit
    // too.
    if (file_->size() > kMaxXlsBytes)
        throw invalidWorkbook(label_, "arquivo grande demais (" +
                                          std::to_string(file_->size() >> 20) + " MiB)");
    readHeader();
}

CompoundFile::~CompoundFile() = default;

void CompoundFile::readHeader() {
    std::string header(kHeaderSize, '\0');
    if (!file_->read(0, header.data(), header.size()))
        throw invalidWorkbook(label_, "arquivo cortado no cabeçalho");
    if (!header.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        throw invalidWorkbook(label_, "não é um arquivo composto OLE2");
    // The shift is the base-2 logarithm of the sector size: 9 gives 512 bytes and 12 gives 4096.
    // The mini sector shift must be 6 and the cutoff 4096, because the code uses kMiniSectorSize
    // and kMiniStreamCutoff as constants.
    const std::uint16_t shift = u16At(header, 30);
    if (u16At(header, 28) != 0xFFFE || (shift != 9 && shift != 12) || u16At(header, 32) != 6 ||
        u32At(header, 56) != kMiniStreamCutoff)
        throw invalidWorkbook(label_, "cabeçalho do arquivo composto inválido");
    sectorSize_ = 1u << shift;

    // Needs `sectorSize_` set, and must finish before readDirectory, whose chain() looks up
    // `fat_`. Element n of the joined table holds the number of the sector that follows sector n.
    for (const std::uint32_t sector : fatSectorNumbers(header)) {
        const std::string bytes = sectorBytes(sector);
        for (std::size_t at = 0; at < bytes.size(); at += 4)
            fat_.push_back(u32At(bytes, at));
    }
    miniFatStart_ = u32At(header, 60);
    miniFatSectors_ = u32At(header, 64);
    readDirectory(u32At(header, 48));
}

std::vector<std::uint32_t> CompoundFile::fatSectorNumbers(std::string_view header) const {
    const std::uint32_t stated = u32At(header, 44);
    if (static_cast<std::uint64_t>(stated) * sectorSize_ > file_->size())
        throw invalidWorkbook(label_, "tabela de alocação maior que o arquivo");
    // Sectors of the table past those that map the file's own sectors map nothing.
    const std::uint64_t perSector = sectorSize_ / 4;
    // One table sector more than the whole multiples, so a partial last group is mapped. A file of
    // 100,000 bytes with 512-byte sectors has 195 whole ones; at 128 numbers per table sector,
    // (195 + 128) / 128 gives 2.
    const std::uint64_t needed = (file_->size() / sectorSize_ + perSector) / perSector;
    const auto count = static_cast<std::uint32_t>(std::min<std::uint64_t>(stated, needed));
    std::vector<std::uint32_t> numbers;
    // The header has room for 109 numbers: from byte 76, four bytes each, they end exactly at byte
    // 512.
    for (std::size_t i = 0; i < 109 && numbers.size() < count; ++i)
        numbers.push_back(u32At(header, 76 + 4 * i));
    // The rest of the list in a chain of its own sectors, each ending with the next's number.
    std::uint32_t next = u32At(header, 68);
    std::vector<bool> seen;
    while (numbers.size() < count) {
        // Read before `seen` grows: sectorBytes throws for a sector outside the file, so a wild
        // `next` can't cause a huge resize.
        const std::string bytes = sectorBytes(next);
        seen.resize(std::max<std::size_t>(seen.size(), next + 1u));
        if (seen[next])
            throw invalidWorkbook(label_, "lista da tabela de alocação em laço");
        seen[next] = true;
        // Stops short of the last four bytes, which hold the link; a 512-byte sector therefore
        // gives 127 numbers.
        for (std::size_t at = 0; at + 4 < bytes.size() && numbers.size() < count; at += 4)
            numbers.push_back(u32At(bytes, at));
        next = u32At(bytes, bytes.size() - 4);
    }
    return numbers;
}

// Sector n starts at (n + 1) sectors: the header fills the first (of 4 096 bytes it is padded).
std::uint64_t CompoundFile::sectorOffset(std::uint32_t sector) const {
    const std::uint64_t offset = (static_cast<std::uint64_t>(sector) + 1) * sectorSize_;
    // The highest numbers are markers of the format, not sectors. Only the sector's start is
    // checked here; a sector cut short by the file's end shows up when it is read.
    if (sector >= 0xFFFFFFFA || offset >= file_->size())
        throw invalidWorkbook(label_, "setor " + std::to_string(sector) + " fora do arquivo");
    return offset;
}

std::string CompoundFile::sectorBytes(std::uint32_t sector) const {
    std::string bytes(sectorSize_, '\0');
    if (!file_->read(sectorOffset(sector), bytes.data(), bytes.size()))
        throw invalidWorkbook(label_, "arquivo cortado no setor " + std::to_string(sector));
    return bytes;
}

// Follows `fat_` from `first` and returns the file offset of each sector in order. UINT64_MAX for
// `sectors` means an unknown length, ended by the end marker; with a stated count, a marker met
// too early falls into the range check and throws. A count of zero returns nothing without looking
// at `first`.
std::vector<std::uint64_t> CompoundFile::chain(std::uint32_t first, std::uint64_t sectors,
                                               std::string_view what) const {
    std::vector<std::uint64_t> offsets;
    std::vector<bool> seen(fat_.size());
    for (std::uint32_t sector = first; offsets.size() < sectors; sector = fat_[sector]) {
        if (sector == kEndOfChain && sectors == UINT64_MAX)
            break;
        if (sector >= fat_.size())
            throw invalidWorkbook(label_, std::string(what) + ": cadeia de setores cortada");
        // A repeated sector would make an open-ended walk run forever; this caps a chain at one
        // visit per table element.
        if (seen[sector])
            throw invalidWorkbook(label_, std::string(what) + ": cadeia de setores em laço");
        seen[sector] = true;
        offsets.push_back(sectorOffset(sector));
    }
    return offsets;
}

void CompoundFile::readDirectory(std::uint32_t first) {
    for (const std::uint64_t offset : chain(first, UINT64_MAX, "diretório")) {
        std::string bytes(sectorSize_, '\0');
        if (!file_->read(offset, bytes.data(), bytes.size()))
            throw invalidWorkbook(label_, "arquivo cortado no diretório");
        // Every slot is kept, unused ones too, because the links between entries are positions in
        // `entries_`.
        for (std::size_t at = 0; at < bytes.size(); at += kEntrySize) {
            const std::string_view raw = std::string_view(bytes).substr(at, kEntrySize);
            Entry entry;
            // The length is in bytes and is capped at the 64-byte name field. Zero units are
            // dropped, so "Workbook" stored as 18 bytes with its terminator becomes 8 characters.
            const std::size_t nameBytes = std::min<std::size_t>(u16At(raw, 64), 64);
            for (std::size_t i = 0; i + 1 < nameBytes; i += 2)
                if (const char16_t c = u16At(raw, i))
                    entry.name += c;
            entry.type = static_cast<std::uint8_t>(raw[66]);
            entry.left = u32At(raw, 68);
            entry.right = u32At(raw, 72);
            entry.child = u32At(raw, 76);
            entry.start = u32At(raw, 116);
            // Files of 512-byte sectors hold 32-bit sizes; some writers leave junk above.
            entry.size = u32At(raw, 120);
            if (sectorSize_ > kHeaderSize)
                entry.size |= static_cast<std::uint64_t>(u32At(raw, 124)) << 32;
            if (entries_.size() == kMaxEntries)
                throw invalidWorkbook(label_, "diretório grande demais");
            entries_.push_back(std::move(entry));
        }
    }
    // Lets stream() and miniChain use `entries_[0]` as the root without checking.
    if (entries_.empty() || entries_[0].type != kRootEntry)
        throw invalidWorkbook(label_, "diretório sem raiz");
}

// Small streams are packed in 64-byte pieces inside the root entry's own stream, so an offset
// takes two steps: piece number to place in that stream, then to place in the file. The tables are
// kept in members after the first use, which is why stream() isn't const.
std::vector<std::uint64_t> CompoundFile::miniChain(std::uint32_t first, std::uint64_t size) {
    if (miniFat_.empty()) {
        // Read at the first small stream: the mini allocation table and the root's stream.
        for (const std::uint64_t offset : chain(miniFatStart_, miniFatSectors_, "tabela mini")) {
            std::string bytes(sectorSize_, '\0');
            if (!file_->read(offset, bytes.data(), bytes.size()))
                throw invalidWorkbook(label_, "arquivo cortado na tabela mini");
            for (std::size_t at = 0; at < bytes.size(); at += 4)
                miniFat_.push_back(u32At(bytes, at));
        }
        const Entry& root = entries_[0];
        // Also keeps the rounding up below from overflowing.
        if (root.size > file_->size())
            throw invalidWorkbook(label_, "fluxo mini maior que o arquivo");
        miniStream_ = chain(root.start, (root.size + sectorSize_ - 1) / sectorSize_, "fluxo mini");
        miniStreamSize_ = root.size;
    }
    std::vector<std::uint64_t> offsets;
    std::vector<bool> seen(miniFat_.size());
    const std::uint64_t sectors = (size + kMiniSectorSize - 1) / kMiniSectorSize;
    for (std::uint32_t sector = first; offsets.size() < sectors; sector = miniFat_[sector]) {
        const std::uint64_t at = static_cast<std::uint64_t>(sector) * kMiniSectorSize;
        // `at` is 64 bits wide, so the multiplication can't wrap before this test.
        if (sector >= miniFat_.size() || at + kMiniSectorSize > miniStreamSize_)
            throw invalidWorkbook(label_, "cadeia de setores mini cortada");
        if (seen[sector])
            throw invalidWorkbook(label_, "cadeia de setores mini em laço");
        seen[sector] = true;
        // With 512-byte sectors, piece 10 starts at 640: sector 1 of the root's stream, 128 bytes
        // in. Both sector sizes are multiples of 64, so a piece never straddles two sectors.
        offsets.push_back(miniStream_[static_cast<std::size_t>(at / sectorSize_)] +
                          at % sectorSize_);
    }
    return offsets;
}

std::optional<CompoundStream> CompoundFile::stream(std::string_view name) {
    // The root's children form a tree by their left and right links; storages below them are
    // not entered.
    std::vector<std::uint32_t> pending{entries_[0].child};
    std::vector<bool> seen(entries_.size());
    while (!pending.empty()) {
        const std::uint32_t id = pending.back();
        pending.pop_back();
        // Missing links hold a number past any entry, so they end a branch here rather than being
        // an error.
        if (id >= entries_.size())
            continue;
        if (seen[id])
            throw invalidWorkbook(label_, "diretório em laço");
        seen[id] = true;
        const Entry& entry = entries_[id];
        if (entry.type == kStreamEntry && sameName(entry.name, name)) {
            const std::string where = label_ + ", fluxo " + std::string(name);
            if (entry.size > file_->size())
                throw invalidWorkbook(where, "fluxo maior que o arquivo");
            // The size alone chooses the table: 4095 bytes take 64 mini sectors, while 4096 take 8
            // ordinary ones of 512 bytes.
            if (entry.size < kMiniStreamCutoff)
                return CompoundStream(file_, miniChain(entry.start, entry.size), kMiniSectorSize,
                                      entry.size, where);
            return CompoundStream(file_,
                                  chain(entry.start, (entry.size + sectorSize_ - 1) / sectorSize_,
                                        "fluxo " + std::string(name)),
                                  sectorSize_, entry.size, where);
        }
        pending.push_back(entry.left);
        pending.push_back(entry.right);
    }
    return std::nullopt;
}

} // namespace workbook
