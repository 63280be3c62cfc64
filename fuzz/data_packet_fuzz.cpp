/*
 * Parses the input as a data packet against a fixed set of four fields and, when that succeeds,
 * formats the rows and parses the result, which must hold the same values. A platform::Error from
 * the first parse is a normal end of the run. The second parse stands outside the try block, so a
 * refusal of the formatter's own output escapes and fails the run.
 */
#include "fuzz_check.h"
#include "platform/dataset/data_packet.h"
#include "platform/error.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace dataset;

const std::vector<FieldDef> kFields = {
    {"Codigo", FieldType::Integer, 0},
    {"Valor", FieldType::Float, 0},
    {"Produto", FieldType::Text, 5},
    {"Obs", FieldType::Text, 0},
};

// Doubles by their bits, so -0.0 and 0.0 differ.
bool sameValue(const Value& a, const Value& b) {
    // Comparing bits also makes a NaN equal to a NaN with the same bits, which == never does.
    if (std::holds_alternative<double>(a) && std::holds_alternative<double>(b))
        return std::bit_cast<std::uint64_t>(std::get<double>(a)) ==
               std::bit_cast<std::uint64_t>(std::get<double>(b));
    return a == b;
}

bool sameRows(const std::vector<Row>& a, const std::vector<Row>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t r = 0; r < a.size(); ++r)
        for (size_t f = 0; f < kFields.size(); ++f)
            if (!sameValue(a[r].at(f), b[r].at(f)))
                return false;
    return true;
}

} // namespace

// Any bytes either give rows or a refusal; rows that were read are written and read back as
// they are.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<Row> rows;
    try {
        rows = parseDataPacket(bytes, kFields, "fuzz.xml");
    } catch (const platform::Error&) {
        return 0;
    }
    const std::string written = formatDataPacket(kFields, rows);
    FUZZ_CHECK(sameRows(parseDataPacket(written, kFields, "written.xml"), rows));
    return 0;
}
