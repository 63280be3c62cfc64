#include "fuzz_check.h"
#include "platform/error.h"
#include "platform/os/date.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any text is either a day that formats back to the very same text, or an EConvertError that
// quotes it; the day survives the trip through the day count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    os::Date date;
    try {
        date = os::parseDate(text);
    } catch (const platform::Error& error) {
        FUZZ_CHECK(error.className() == "EConvertError");
        // what() ends at the first NUL of the text
        const std::string_view quoted = text.substr(0, text.find('\0'));
        FUZZ_CHECK(std::string_view(error.what()).find(quoted) != std::string_view::npos);
        return 0;
    }
    FUZZ_CHECK(os::formatDate(date) == text);
    FUZZ_CHECK(os::Date::fromYmd(date.year(), date.month(), date.day()) == date);
    FUZZ_CHECK(os::Date::fromDaysSinceEpoch(date.daysSinceEpoch()) == date);
    return 0;
}
