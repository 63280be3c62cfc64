/*
 * Reads zip packages through libzip and bounds how much each entry may inflate. ZipArchive::open()
 * finds an entry, checks its stated size and hands a ZipEntry the limit that its read() then
 * enforces on the bytes really produced. A ZipEntry does not keep its archive alive, so it must be
 * read while the archive exists.
 */
#include "platform/workbook/zip_archive.h"

#include "platform/os/regular_file.h"
#include "platform/workbook/limits.h"
#include "platform/workbook/workbook_error.h"

#include <algorithm>
#include <zip.h>

namespace workbook {

namespace {

std::string zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to `error`, so it is copied before zip_error_fini() releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace

ZipArchive::ZipArchive(os::RegularFile file, std::string label) : label_(std::move(label)) {
    int code = 0;
    // On success libzip owns the descriptor; on failure it stays ours and `file` closes it.
    zip_ = zip_fdopen(file.descriptor(), 0, &code);
    if (!zip_)
        throw invalidWorkbook(label_, "arquivo zip danificado (" + zipErrorText(code) + ")");
    file.release();
}

ZipArchive::~ZipArchive() {
    // Closes the archive without writing anything back to the file.
    zip_discard(zip_);
}

bool ZipArchive::contains(std::string_view name) const {
    // The copy supplies the terminating zero that a string_view may lack.
    return zip_name_locate(zip_, std::string(name).c_str(), ZIP_FL_NOCASE) >= 0;
}

std::unique_ptr<ZipEntry> ZipArchive::open(std::string_view name) const {
    const std::string where = label_ + ", " + std::string(name);
    const zip_int64_t index = zip_name_locate(zip_, std::string(name).c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        throw invalidWorkbook(where, "parte ausente");
    zip_stat_t stat;
    // The size field means something only when its bit is set in `valid`.
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        throw invalidWorkbook(where, "tamanho ilegível");
    if (stat.size > kMaxEntryBytes)
        throw invalidWorkbook(where,
                              "parte grande demais (" + std::to_string(stat.size >> 20) + " MiB)");
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        throw invalidWorkbook(where, "parte ilegível (" + std::string(zip_strerror(zip_)) + ")");
    // The stated size may be false, so the limit is a multiple of it, capped at kMaxEntryBytes. An
    // entry stated as 0 bytes gets limit 0 and throws on its first inflated byte.
    return std::make_unique<ZipEntry>(
        file, std::min(kMaxEntryBytes, stat.size * kMaxInflationOverStated), where);
}

std::string ZipArchive::readAll(std::string_view name) const {
    const auto entry = open(name);
    std::string bytes;
    char buffer[65536];
    while (const size_t n = entry->read(buffer, sizeof buffer))
        bytes.append(buffer, n);
    return bytes;
}

ZipEntry::ZipEntry(zip_file_t* file, std::uint64_t limit, std::string where)
    : file_(file), limit_(limit), where_(std::move(where)) {}

ZipEntry::~ZipEntry() {
    zip_fclose(file_);
}

std::size_t ZipEntry::read(char* buffer, std::size_t size) {
    // Asks one byte past the bound, so an entry that reaches it exactly still reads.
    const std::uint64_t room = limit_ - done_ + 1;
    // With limit_ 10 and done_ 10, one byte is asked for: 0 returned means a normal end, 1 makes
    // done_ 11 and throws.
    const zip_int64_t n = zip_fread(file_, buffer, std::min<std::uint64_t>(size, room));
    if (n < 0)
        throw invalidWorkbook(where_,
                              "parte danificada (" +
                                  std::string(zip_error_strerror(zip_file_get_error(file_))) + ")");
    done_ += static_cast<std::uint64_t>(n);
    // The excess byte is already in `buffer`, but the throw keeps it from being counted as data.
    // done_ stays above the limit, so later reads throw as well.
    if (done_ > limit_)
        throw invalidWorkbook(where_, "descompactada além do limite (bomba zip?)");
    return static_cast<std::size_t>(n);
}

} // namespace workbook
