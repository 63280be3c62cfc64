/*
 * Opens a workbook file under the size limit, turning each kind of refusal into its own message,
 * and reads the first bytes by which its format is told.
 */
#include "platform/workbook/workbook_file.h"

#include "platform/workbook/limits.h"
#include "platform/workbook/workbook_error.h"

#include <cerrno>
#include <unistd.h>

namespace workbook {

namespace {

std::string inMiB(std::uint64_t bytes) {
    // Rounds up, so a file one byte past 10 MiB is shown as 11 MiB and not as 10.
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB";
}

} // namespace

os::RegularFile openWorkbookFile(const std::string& path, const std::string& label) {
    os::RegularFile file(path, kMaxWorkbookFileBytes);
    using Refusal = os::RegularFile::Refusal;
    switch (file.refusal()) {
    case Refusal::None:
        return file;
    case Refusal::CannotOpen:
        throw invalidWorkbook(label, "arquivo não encontrado ou ilegível");
    case Refusal::Folder:
        throw invalidWorkbook(label, "é uma pasta, não um arquivo");
    case Refusal::NotRegular:
        throw invalidWorkbook(label, "não é um arquivo comum (é um pipe, um dispositivo ou um "
                                     "socket)");
    case Refusal::TooLarge:
        throw invalidWorkbook(label, "arquivo grande demais (" + inMiB(file.size()) +
                                         "; o limite é " + inMiB(file.maxBytes()) + ")");
    }
    // Reached only for a refusal that none of the cases names.
    throw invalidWorkbook(label, "arquivo ilegível");
}

std::string leadingBytes(const os::RegularFile& file, const std::string& label) {
    std::string bytes(4096, '\0');
    ssize_t got = 0;
    // A signal can interrupt the read before any byte arrives; that is no failure, so it is tried
    // again.
    do
        got = ::pread(file.descriptor(), bytes.data(), bytes.size(), 0);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        throw invalidWorkbook(label, "arquivo ilegível");
    // Cuts the zero padding off a shorter file, so that callers see only bytes the file holds; an
    // empty file gives an empty string.
    bytes.resize(static_cast<size_t>(got));
    return bytes;
}

} // namespace workbook
