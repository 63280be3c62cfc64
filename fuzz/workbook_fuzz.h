#pragma once

#include "fuzz_check.h"
#include "platform/os/cp1252.h"
#include "platform/workbook/workbook.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// The bytes as a file in the temporary folder, removed at the end.
class FuzzFile {
public:
    explicit FuzzFile(std::string_view bytes) {
        const char* folder = std::getenv("TMPDIR");
        path_ = std::string(folder ? folder : "/tmp") + "/workbook-fuzz-XXXXXX";
        const int fd = ::mkstemp(path_.data());
        FUZZ_CHECK(fd >= 0);
        FUZZ_CHECK(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
        ::close(fd);
    }
    ~FuzzFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Opens the file as the import would and reads a corner of its first sheets twice: every
// read either succeeds or raises platform::Error, texts are UTF-8, and the second pass (which
// reads the sheet again from its start) gives what the first gave.
inline void readWorkbook(const std::string& path) {
    const char* const columns[] = {"A", "B", "C", "D", "E", "F", "AA", "XFD"};
    try {
        const auto book = workbook::openWorkbook(path);
        for (int number = 1; number <= 2; ++number) {
            const auto sheet = book->sheet(number);
            std::vector<workbook::Cell> first;
            for (int pass = 0; pass < 2; ++pass)
                for (int line = 1, i = 0; line <= 40; ++line)
                    for (const char* column : columns) {
                        const workbook::Cell cell = sheet->cell(column, line);
                        FUZZ_CHECK(!cell.isText() || os::isValidUtf8(cell.text()));
                        if (pass == 0)
                            first.push_back(cell);
                        else
                            FUZZ_CHECK(first[static_cast<size_t>(i++)] == cell);
                    }
        }
    } catch (const platform::Error& error) {
        FUZZ_CHECK(std::string_view(error.what()).starts_with("Planilha inválida: "));
    }
}
