#pragma once

#include "platform/workbook/row_source.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace workbook {

/// The records of a text file of separated values, one sheet line each. The separator is ";"
/// or ",", whichever the first line holds more of outside quotes (";" on a tie); fields may be
/// quoted with '"' ("" inside for a quote) and then hold separators and line breaks. The file
/// is UTF-8 (a byte-order mark is skipped) when it all is well-formed UTF-8, Windows-1252
/// otherwise. A field that is a number written the Brazilian way ("12,5", "-1.234,56", "7")
/// becomes that number, any other non-empty field its text.
class CsvRows : public RowSource {
public:
    CsvRows(const std::string& path, std::string where);
    ~CsvRows() override;

    bool next(RowBlock& row) override;
    void restart() override;

private:
    int get(); // the next byte, -1 at the end of the file
    int peek();
    bool readRecord(std::vector<std::string>& fields);
    Cell valueOf(std::string& field) const;

    std::FILE* file_;
    std::string where_;
    bool utf8_ = true;
    char separator_ = ';';
    std::vector<char> buffer_;
    size_t position_ = 0;
    size_t filled_ = 0;
    int line_ = 0;
    std::vector<std::string> fields_;
};

/// Decides how the file is read: whether it is well-formed UTF-8 throughout (read a chunk at
/// a time) and which separator its first line uses.
bool isUtf8File(std::FILE* file);
char separatorOf(std::string_view firstLine);

/// The number a field holds written the Brazilian way: digits, optionally in groups of three
/// separated by ".", optionally "," and decimals, a sign before, blanks around; nothing for
/// any other text.
std::optional<double> parseBrazilianNumber(std::string_view field);

} // namespace workbook
