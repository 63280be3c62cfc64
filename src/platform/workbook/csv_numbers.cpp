/*
 * Reads numbers out of text fields and works out which decimal mark a file uses.
 * parseSeparatedNumber checks a field against one mark and rewrites it as plain digits with a
 * point for parseXmlNumber. DecimalMarkEvidence::see runs it with both marks and stores the first
 * field that shows the comma, the point, or two different values. decide turns those three slots
 * into a mark or an error, so it belongs after the last call of see.
 */
#include "platform/workbook/csv_numbers.h"

#include "platform/workbook/columns.h"
#include "platform/workbook/value_text.h"
#include "platform/workbook/workbook_error.h"

namespace workbook {

namespace {

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<double> parseSeparatedNumber(std::string_view field, DecimalMark mark) {
    const char decimal = mark == DecimalMark::Comma ? ',' : '.';
    const char group = mark == DecimalMark::Comma ? '.' : ',';
    field = trimBlanks(field);
    const bool percent = field.ends_with('%');
    if (percent)
        field = trimBlanks(field.substr(0, field.size() - 1));
    // Group marks are left out and the decimal mark becomes a point: "-1.234,56" read with Comma
    // ends as "-1234.56".
    std::string plain; // the number the XML way
    size_t at = 0;
    if (at < field.size() && (field[at] == '-' || field[at] == '+'))
        plain += field[at++];
    const size_t start = at;
    size_t groupDigits = 0;
    bool grouped = false;
    // groupDigits counts the digits since the last group mark. With Comma, "1.549" has 1 digit
    // before the mark and 3 after, giving 1549; "1234.567" has 4 before it and is refused.
    for (; at < field.size() && field[at] != decimal; ++at) {
        if (field[at] == group) {
            // Groups of thousands: one to three digits first, not starting with 0, then three.
            if (at == start || field[start] == '0' ||
                (grouped ? groupDigits != 3 : groupDigits > 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else if (field[at] >= '0' && field[at] <= '9') {
            plain += field[at];
            ++groupDigits;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a field with no whole part (",5" with Comma) and a last group that is not three
    // digits long ("1.23" with Comma).
    if (groupDigits == 0 || (grouped && groupDigits != 3))
        return std::nullopt;
    if (at < field.size()) {
        plain += '.';
        const std::string_view decimals = field.substr(at + 1);
        // A mark with nothing after it is refused ("12,"), and so is any group mark among the
        // decimals.
        if (decimals.empty() || decimals.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        plain += decimals;
    }
    // The hundredth in the decimal exponent, so that it is rounded once.
    return parseXmlNumber(percent ? plain + "e-2" : plain);
}

void DecimalMarkEvidence::see(std::string_view field, int column, int line) {
    if (field.find_first_of(".,") == std::string_view::npos)
        return; // read alike with either mark, or no number
    const auto comma = parseSeparatedNumber(field, DecimalMark::Comma);
    const auto point = parseSeparatedNumber(field, DecimalMark::Point);
    std::optional<Field>* shows = nullptr;
    if (comma && point)
        shows = *comma == *point ? nullptr : &twoWays_;
    else if (comma)
        shows = &comma_;
    else if (point)
        shows = &point_;
    // A filled slot is left alone, so messages name the first such field of the file.
    if (shows && !*shows)
        *shows =
            Field{columnLetters(column) + std::to_string(line), std::string(trimBlanks(field))};
}

DecimalMark DecimalMarkEvidence::decide(std::string_view where) const {
    const auto quoted = [](const Field& field) { return field.cell + " \"" + field.text + "\""; };
    if (comma_ && point_)
        throw invalidWorkbook(where, "números com vírgula decimal (" + quoted(*comma_) +
                                         ") e com ponto decimal (" + quoted(*point_) +
                                         ") no mesmo arquivo");
    if (point_)
        return DecimalMark::Point;
    // point_ is known to be empty here, so without comma_ nothing settles the two-way field.
    if (!comma_ && twoWays_)
        throw invalidWorkbook(
            where, quoted(*twoWays_) + " pode ter ponto ou vírgula decimal, e nenhum outro número "
                                       "do arquivo mostra qual dos dois ele usa");
    return DecimalMark::Comma;
}

} // namespace workbook
