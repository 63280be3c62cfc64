// The .xls reader's isolation: FreeXL runs in a child whose reply is checked before a cell of
// it is served, and a file that breaks FreeXL is a message.
#include "platform/workbook/workbook.h"
#include "platform/workbook/xls_reply.h"
#include "workbook/cell_printer.h"

#include <cstring>
#include <gtest/gtest.h>

using workbook::Cell;
using workbook::XlsReply;
namespace record = workbook::xls_record;

namespace {

// Reply bytes as the child writes them.
class Reply {
public:
    Reply() = default;
    // Takes its own copy of the start, so several cases can extend the same prefix, such as
    // `cells`, without changing it.
    explicit Reply(std::string start) : bytes(std::move(start)) {}
    // Appends the value's raw bytes, so the argument's type alone decides how many go out: 1 for a
    // tag, 4 for a `std::uint32_t`, 8 for a double. A wider or narrower type would shift the later
    // fields and the positions the tests expect. Calls chain by reference, so on a temporary
    // `.bytes` has to be used or copied before the full expression ends.
    template <class T> Reply& put(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    Reply& info(std::uint32_t sheets) { return put(record::kInfo).put(sheets); }
    // Row and column count from 0 here, while `XlsReply::cell` counts from 1. The record takes 1 +
    // 4 + 2 + 8 = 15 bytes.
    Reply& number(std::uint32_t row, std::uint16_t column, double value) {
        return put(record::kNumber).put(row).put(column).put(value);
    }
    // The length counts bytes, not characters, and goes before the text: 1 + 4 + 2 + 4 = 11 bytes
    // of header, then the text with no terminator.
    Reply& text(char tag, std::uint32_t row, std::uint16_t column, std::string_view text) {
        put(tag).put(row).put(column).put(static_cast<std::uint32_t>(text.size()));
        bytes.append(text);
        return *this;
    }
    Reply& end(std::uint32_t cells) { return put(record::kEnd).put(cells); }
    Reply& failure(record::Failure failure, std::int32_t status) {
        return put(record::kFailure).put(failure).put(status);
    }

    std::string bytes;
};

std::string replyError(const std::string& bytes) {
    try {
        XlsReply reply(bytes, "p.xls, aba 1");
        // Returned instead of failing here, so a reply accepted by mistake shows up in the
        // caller's comparison beside the message it should have raised.
        return "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EOleException");
        return error.what();
    }
}

} // namespace

TEST(XlsReply, ServesTheCellsItWasSent) {
    // Cells go in by ascending row, then column, and the end record carries their count, six here.
    // A reply that breaks either rule is refused.
    const XlsReply reply(Reply()
                             .info(2)
                             .number(0, 0, 12.5)
                             .text(record::kText, 0, 3, "Preço")
                             .text(record::kText, 1, 1, "Pre\xE7o") // Windows-1252
                             .text(record::kDate, 1, 2, "2024-02-29 12:00:00")
                             .text(record::kDate, 1, 4, "29/02/2024")
                             .number(65535, 255, 7)
                             .end(6)
                             .bytes,
                         "p.xls");
    EXPECT_EQ(reply.sheets(), 2u);
    EXPECT_EQ(reply.cell(1, 1), Cell::ofNumber(12.5));
    EXPECT_EQ(reply.cell(1, 4), Cell::ofText("Preço"));
    EXPECT_EQ(reply.cell(2, 2), Cell::ofText("Preço"));
    // 2024-02-29 is day 45351 in Excel's count, and noon adds half a day.
    EXPECT_EQ(reply.cell(2, 3), Cell::ofNumber(45351.5));
    EXPECT_EQ(reply.cell(2, 5), Cell::ofText("29/02/2024")); // no date FreeXL writes
    EXPECT_EQ(reply.cell(65536, 256), Cell::ofNumber(7));
    // Places without a cell: a gap inside a line, a line whose first cell comes later, an empty
    // line between used ones, a line past the last and a column past the last. Only the first pair
    // names its type, which fixes the type of the whole list.
    for (const auto& [line, column] : {std::pair{1, 2}, {2, 1}, {3, 1}, {70000, 1}, {1, 300}})
        EXPECT_EQ(reply.cell(line, column), Cell()) << line << "," << column;
}

TEST(XlsReply, RefusalsAndMalformedRepliesAreMessages) {
    using enum record::Failure;
    const std::string malformed = "Planilha inválida: p.xls, aba 1: o leitor de .xls enviou uma "
                                  "resposta malformada (";
    // Info (5 bytes) and number (15) end at 20, the base of several positions below. A second
    // number is judged once its row and column are read, at 20 + 1 + 4 + 2 = 27; an end record is
    // judged at 25 and an unknown tag after its own byte, at 21. With the last byte cut off, the
    // position is 12, where the incomplete double starts.
    const std::string cells = Reply().info(1).number(3, 1, 1).bytes;
    // The overlong text has 32,767 * 4 + 1 = 131,069 bytes, one more than 32,767 characters can
    // fill at four UTF-8 bytes each. It and the refusals get messages of their own, without the
    // "malformada" wording.
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {Reply().failure(Open, -20).bytes,
         "Planilha inválida: p.xls, aba 1: arquivo .xls danificado ou não suportado (FreeXL -20)"},
        {Reply().failure(Password, 0).bytes,
         "Planilha inválida: p.xls, aba 1: arquivo .xls protegido por senha"},
        {Reply().info(1).failure(Cell, -9).bytes,
         "Planilha inválida: p.xls, aba 1: célula ilegível"},
        {Reply().info(1).text(record::kText, 0, 0, std::string(32'767 * 4 + 1, 'x')).end(1).bytes,
         "Planilha inválida: p.xls, aba 1: texto longo demais na linha 1"},
        {"", malformed + "resposta cortada na posição 0)"},
        {"Z", malformed + "início desconhecido na posição 1)"},
        {Reply().info(1).bytes, malformed + "resposta sem fim na posição 5)"},
        {cells.substr(0, cells.size() - 1), malformed + "resposta cortada na posição 12)"},
        {Reply(cells).number(3, 0, 1).end(2).bytes,
         malformed + "célula fora de ordem na posição 27)"},
        {Reply(cells).number(3, 1, 1).end(2).bytes,
         malformed + "célula fora de ordem na posição 27)"},
        {Reply().info(1).number(1048576, 0, 1).end(1).bytes,
         malformed + "célula fora dos limites na posição 12)"},
        {Reply().info(1).number(0, 16384, 1).end(1).bytes,
         malformed + "célula fora dos limites na posição 12)"},
        {Reply().info(1).text(record::kText, 0, 0, "abc").bytes.substr(0, 17),
         malformed + "resposta cortada na posição 16)"},
        {Reply(cells).end(2).bytes, malformed + "contagem de células errada na posição 25)"},
        {Reply(cells).end(1).end(1).bytes, malformed + "dados após o fim na posição 25)"},
        {Reply(cells).put('?').bytes, malformed + "registro desconhecido na posição 21)"},
        {Reply().failure(Open, 0).put('x').bytes, malformed + "dados após a recusa na posição 6)"},
        {Reply().put(record::kFailure).put('\x7f').put(0).bytes,
         malformed + "recusa desconhecida na posição 6)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replyError(c.bytes), c.message);
}

TEST(Xls, AFileThatBreaksFreeXlIsAMessage) {
    // FreeXL 1.0.6 reads this damaged file past a buffer of its own while it opens it. Unseen,
    // the fault lets FreeXL refuse the file; under AddressSanitizer it ends the child.
    try {
        // Opening, choosing the sheet and reading a cell share one expression, so the test holds
        // whichever step raises the error.
        workbook::openWorkbook(WORKBOOK_DATA_DIR "/freexl-iconv-overread.xls")
            ->sheet(1)
            ->cell("A", 1);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EOleException");
        const std::string message = error.what();
        const std::string start = "Planilha inválida: freexl-iconv-overread.xls: ";
        // Which message comes depends on the build: FreeXL's own refusal, or the child ended by
        // AddressSanitizer, which aborts or exits with code 1 according to its options.
        EXPECT_TRUE(message == start + "arquivo .xls danificado ou não suportado (FreeXL -20)" ||
                    message == start + "o leitor caiu (sinal 6 SIGABRT)" ||
                    message == start + "o leitor falhou (código 1)")
            << message;
    }
}
