#include "platform/workbook/xls_text.h"

#include "platform/os/cp1252.h"
#include "platform/workbook/workbook_error.h"

#include <cerrno>
#include <iconv.h>

namespace workbook {

namespace {

// Excel's own bound on a cell's text, in characters.
constexpr std::size_t kMaxCharacters = 32'767;

bool isWindows1252(std::uint16_t codePage) {
    // 367 is plain ASCII; 32769 the Windows code page as Excel 2 and 3 name it.
    return codePage == 1252 || codePage == 367 || codePage == 32769;
}

// The iconv name of a code page an .xls may name; empty for one it may not.
std::string iconvName(std::uint16_t codePage) {
    if (codePage == 10000 || codePage == 32768)
        return "MACINTOSH";
    const bool windows = codePage >= 1250 && codePage <= 1258;
    const bool dos = codePage == 437 || codePage == 737 || codePage == 775 ||
                     (codePage >= 850 && codePage <= 869) || codePage == 874;
    const bool eastAsian = codePage == 932 || codePage == 936 || codePage == 949 ||
                           codePage == 950 || codePage == 1361;
    return windows || dos || eastAsian ? "CP" + std::to_string(codePage) : std::string();
}

// Within Excel's bound a text stays within kMaxTextBytes of UTF-8.
std::size_t checkedCount(std::size_t count, const RecordReader& reader) {
    if (count > kMaxCharacters)
        throw invalidWorkbook(reader.where(),
                              "texto longo demais (" + std::to_string(count) + " caracteres)");
    return count;
}

} // namespace

bool XlsTextFormat::setCodePage(std::uint16_t codePage) {
    if (biff8_)
        return true;
    if (isWindows1252(codePage)) {
        converter_.reset();
        return true;
    }
    const std::string name = iconvName(codePage);
    if (name.empty())
        return false;
    const iconv_t converter = ::iconv_open("UTF-8", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    converter_.reset(converter, [](void* open) { ::iconv_close(static_cast<iconv_t>(open)); });
    return true;
}

std::string XlsTextFormat::fromCodePage(std::string_view bytes) const {
    if (!converter_)
        return os::cp1252ToUtf8(bytes);
    const auto converter = static_cast<iconv_t>(converter_.get());
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr); // each text from the initial state
    std::string out(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (::iconv(converter, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG || outLeft < 3)
            break;
        // A byte the code page does not define, or a character cut at the end.
        *to++ = '\xEF';
        *to++ = '\xBF';
        *to++ = '\xBD';
        outLeft -= 3;
        ++in;
        --inLeft;
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::string XlsTextFormat::text(RecordReader& reader, int countBytes) const {
    const std::size_t count = checkedCount(countBytes == 1 ? reader.u8() : reader.u16(), reader);
    if (!biff8_)
        return fromCodePage(reader.bytes(count));
    const bool wide = (reader.u8() & 1) != 0;
    return reader.characters(count, wide);
}

std::string sharedString(RecordReader& reader) {
    const std::size_t count = checkedCount(reader.u16(), reader);
    const std::uint8_t flags = reader.u8();
    const std::uint16_t runs = flags & 0x08 ? reader.u16() : 0;
    const std::uint32_t phonetic = flags & 0x04 ? reader.u32() : 0;
    std::string text = reader.characters(count, (flags & 1) != 0);
    reader.skip(4ull * runs + phonetic);
    return text;
}

} // namespace workbook
