/*
 * Builds, byte by byte, old binary Excel files for tests: biffStream lays out a workbook stream
 * from records, and compoundFile wraps such streams in a container of 512-byte sectors.
 * compoundFile appends everything to one body and notes the sector chains as it goes. The
 * allocation table and the header come last, since they hold positions known only once the rest is
 * in place. Numbers go through le, so the output doesn't depend on the host's byte order.
 */
#include "workbook/xls_writer.h"

namespace test {

namespace {

constexpr std::uint32_t kSector = 512, kMini = 64, kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF,
                        kFatMark = 0xFFFFFFFD;

// Rounds the length up to whole units: with a unit of 512, 513 bytes become 1024, while an empty
// string stays empty.
std::string padded(std::string bytes, std::size_t unit) {
    bytes.resize((bytes.size() + unit - 1) / unit * unit, '\0');
    return bytes;
}

// Appends a chain of `count` sectors starting at `first` to `table`, which it lengthens.
void addChain(std::vector<std::uint32_t>& table, std::uint32_t first, std::size_t count) {
    // Entries between the table's old end and the chain stay free. A chain of 3 from sector 2
    // writes 3, 4 and kEnd at entries 2 to 4; a count of 0 writes no link.
    table.resize(std::max<std::size_t>(table.size(), first + count), kFree);
    for (std::size_t i = 0; i < count; ++i)
        table[first + i] = i + 1 < count ? static_cast<std::uint32_t>(first + i + 1) : kEnd;
}

// One directory entry of 128 bytes, four to a sector. The name must be ASCII and at most 31
// characters: each takes two of the 64 bytes, and the length counts the terminator, giving 22 for
// "Root Entry". The left sibling is never set, so the streams form a plain list through `right`.
std::string entry(const std::string& name, std::uint8_t type, std::uint32_t start,
                  std::uint32_t size, std::uint32_t right, std::uint32_t child) {
    std::string bytes;
    for (const char c : name)
        bytes += std::string{c, '\0'};
    bytes.resize(64, '\0');
    bytes += le(static_cast<std::uint16_t>(2 * name.size() + 2));
    bytes += static_cast<char>(type);
    bytes += '\1'; // black
    bytes += le(kFree) + le(right) + le(child);
    bytes += std::string(16 + 4 + 16, '\0'); // class, state, times
    bytes += le(start) + le(size) + le(std::uint32_t{0});
    return bytes;
}

} // namespace

std::string compoundFile(const std::vector<std::pair<std::string, std::string>>& streams) {
    std::vector<std::uint32_t> fat, miniFat;
    std::string body, mini;
    std::vector<std::uint32_t> starts;
    // The body holds whole sectors between calls, so its length gives the next sector's number.
    // Empty bytes take no sector and start at kEnd.
    const auto place = [&](const std::string& bytes) {
        const auto first = static_cast<std::uint32_t>(body.size() / kSector);
        addChain(fat, first, (bytes.size() + kSector - 1) / kSector);
        body += padded(bytes, kSector);
        return bytes.empty() ? kEnd : first;
    };
    for (const auto& [name, bytes] : streams) {
        // This limit must equal the 4096 in the header, by which a reader decides whether a start
        // counts sectors or mini sectors.
        if (bytes.size() >= 4096) {
            starts.push_back(place(bytes));
            continue;
        }
        const auto first = static_cast<std::uint32_t>(mini.size() / kMini);
        addChain(miniFat, first, (bytes.size() + kMini - 1) / kMini);
        mini += padded(bytes, kMini);
        starts.push_back(bytes.empty() ? kEnd : first);
    }
    const std::uint32_t miniStart = mini.empty() ? kEnd : place(mini);
    std::string miniTable;
    for (const std::uint32_t next : miniFat)
        miniTable += le(next);
    const std::uint32_t miniFatStart = miniTable.empty() ? kEnd : place(miniTable);

    // The root's start and size are those of the mini stream. Stream i is entry i + 1 and its
    // right sibling i + 2, so three streams link 1 to 2 to 3, from the root's child 1.
    std::string directory =
        entry("Root Entry", 5, miniStart, static_cast<std::uint32_t>(mini.size()), kFree, 1);
    for (std::size_t i = 0; i < streams.size(); ++i)
        directory += entry(
            streams[i].first, 2, starts[i], static_cast<std::uint32_t>(streams[i].second.size()),
            i + 1 < streams.size() ? static_cast<std::uint32_t>(i + 2) : kFree, kFree);
    const std::uint32_t directoryStart = place(directory);

    // The allocation table covers the sectors before it, its own and those of the list of its
    // sectors past the header's 109 (127 to a sector, the last entry linking the next).
    constexpr std::size_t kPerSector = kSector / 4, kInHeader = 109;
    const std::size_t used = body.size() / kSector;
    std::size_t fatSectors = 1, listSectors = 0;
    // The table also covers itself, so its size is found by growing it: 127 used sectors fit in
    // one table sector (127 + 1 = 128), 128 need two.
    while (fatSectors * kPerSector < used + fatSectors + listSectors) {
        ++fatSectors;
        listSectors = fatSectors > kInHeader
                          ? (fatSectors - kInHeader + kPerSector - 2) / (kPerSector - 1)
                          : 0;
    }
    fat.resize(used, kFree);
    for (std::size_t i = 0; i < fatSectors + listSectors; ++i)
        fat.push_back(i < fatSectors ? kFatMark : 0xFFFFFFFC);
    fat.resize(fatSectors * kPerSector, kFree);
    for (const std::uint32_t next : fat)
        body += le(next);
    const auto fatSector = [&](std::size_t i) { return static_cast<std::uint32_t>(used + i); };
    const auto listSector = [&](std::size_t i) {
        return static_cast<std::uint32_t>(used + fatSectors + i);
    };
    for (std::size_t i = 0; i < listSectors; ++i) {
        for (std::size_t k = 0; k < kPerSector - 1; ++k) {
            const std::size_t n = kInHeader + i * (kPerSector - 1) + k;
            body += le(n < fatSectors ? fatSector(n) : kFree);
        }
        body += le(i + 1 < listSectors ? listSector(i + 1) : kEnd);
    }

    std::string header = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(16, '\0');
    // The 9 and 6 are the sector sizes as powers of two and must follow kSector and kMini. The
    // fields take 76 bytes and the 109 entries 436, together 512, so sector 0 starts right after
    // the header.
    header += le(std::uint16_t{0x3E}) + le(std::uint16_t{3}) + le(std::uint16_t{0xFFFE}) +
              le(std::uint16_t{9}) + le(std::uint16_t{6}) + std::string(6, '\0');
    header += le(std::uint32_t{0}) + le(static_cast<std::uint32_t>(fatSectors)) +
              le(directoryStart) + le(std::uint32_t{0}) + le(std::uint32_t{4096}) +
              le(miniFatStart) +
              le(static_cast<std::uint32_t>((miniTable.size() + kSector - 1) / kSector)) +
              le(listSectors ? listSector(0) : kEnd) + le(static_cast<std::uint32_t>(listSectors));
    for (std::size_t i = 0; i < kInHeader; ++i)
        header += le(i < fatSectors ? fatSector(i) : kFree);
    return header + body;
}

// The length has 16 bits and data isn't split, so a record can hold at most 65 535 bytes.
std::string biffRecord(std::uint16_t id, std::string_view data) {
    return le(id) + le(static_cast<std::uint16_t>(data.size())) + std::string(data);
}

std::string cellFields(int row, int column, std::uint16_t xf) {
    return le(static_cast<std::uint16_t>(row)) + le(static_cast<std::uint16_t>(column)) + le(xf);
}

std::string biffStream(const std::string& globals, const std::vector<BiffSheet>& sheets,
                       bool biff8) {
    const std::uint16_t version = biff8 ? 0x0600 : 0x0500;
    const auto bof = [&](std::uint16_t type) {
        return biffRecord(0x0809, le(version) + le(type) + std::string(biff8 ? 12 : 4, '\0'));
    };
    const auto boundSheet = [&](std::uint32_t offset, const BiffSheet& sheet, std::size_t i) {
        const std::string name = "Aba" + std::to_string(i + 1);
        std::string data =
            le(offset) + '\0' + static_cast<char>(sheet.type) + static_cast<char>(name.size());
        return biffRecord(0x0085, data + (biff8 ? std::string(1, '\0') : "") + name);
    };
    // A BOUNDSHEET gives the position of its sheet's BOF, which lies after all the BOUNDSHEETs.
    // That field has a fixed width, so a first pass with 0 measures them: in BIFF8 with empty
    // globals and one sheet, 20 + 4 + 16 = 40.
    std::size_t offset = bof(5).size() + globals.size() + biffRecord(0x000A).size();
    for (std::size_t i = 0; i < sheets.size(); ++i)
        offset += boundSheet(0, sheets[i], i).size();
    std::string head = bof(5) + globals, bodies;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        head += boundSheet(static_cast<std::uint32_t>(offset + bodies.size()), sheets[i], i);
        bodies +=
            bof(sheets[i].type == 2 ? 0x0020 : 0x0010) + sheets[i].records + biffRecord(0x000A);
    }
    return head + biffRecord(0x000A) + bodies;
}

} // namespace test
