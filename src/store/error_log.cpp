#include "store/error_log.h"

#include "platform/error.h"
#include "platform/os/clock.h"
#include "platform/os/program_folder.h"
#include "platform/os/text_file.h"

namespace calc {

namespace {

const std::string kHeader = std::string(62, '=') + "\n\n";
const std::string kSeparator = "\n" + std::string(62, '-') + "\n\n";

std::string recordLines(const ErrorLogEntry& entry) {
    return "DATA/HORA............: " + os::formatDateTime(os::now()) + "\n" +
           "Tipo de Erro.........: " + entry.className + "\n" +
           "Descrição............: " + entry.message + "\n" +
           "Objeto com foco......: " + entry.focusedControl + "\n" +
           "Módulo...............: " + entry.caption + "\n" + "\n";
}

} // namespace

bool appendErrorLog(const ErrorLogEntry& entry) {
    try {
        const std::string path = os::programFolder() + std::string(kErrorLogFile);
        // Only a file this record creates starts with the header; one already there, even
        // empty, is added to.
        const std::string& firstPrefix = os::fileExists(path) ? kSeparator : kHeader;
        os::appendTextRecord(path, recordLines(entry), firstPrefix, kSeparator);
        return true;
    } catch (const platform::Error&) {
        return false; // the log is best effort: the error itself is still shown to the clerk
    }
}

} // namespace calc
