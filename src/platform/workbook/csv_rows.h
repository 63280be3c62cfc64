#pragma once

#include "platform/workbook/csv_numbers.h"
#include "platform/workbook/row_source.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace workbook {

/// The records of a text file of separated values, one sheet line each. The separator is a
/// tab, ";" or ",", whichever the first line holds most of outside quotes (in that order on a
/// tie); fields may be quoted with '"' ("" inside for a quote) and then hold separators and
/// line breaks. The file is UTF-8 (a byte-order mark is skipped) when it all is well-formed
/// UTF-8, Windows-1252 otherwise. A field that is a number written with the file's decimal mark
/// ("12,5", "-1.234,56", "7", "10 %"; see DecimalMarkEvidence) becomes that number, any other
/// non-empty field its text (a date "15/01/2027" too).
class CsvRows : public RowSource {
public:
    /// Reads the whole file once to decide its decimal mark. Throws platform::Error when its
    /// numbers show both marks or cannot be read by either alone, and for a record past the
    /// bounds.
    CsvRows(const std::string& path, std::string where);

    bool next(RowBlock& row) override;
    void restart() override;

private:
    int get(); // the next byte, -1 at the end of the file
    int peek();
    bool readRecord(std::vector<std::string>& fields);
    DecimalMark decimalMarkOfFile();
    Cell valueOf(std::string& field) const;

    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    // Closed however the constructor ends: deciding the decimal mark may throw.
    std::unique_ptr<std::FILE, Close> file_;
    std::string where_;
    bool utf8_ = true;
    char separator_ = ';';
    DecimalMark decimalMark_ = DecimalMark::Comma;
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

} // namespace workbook
