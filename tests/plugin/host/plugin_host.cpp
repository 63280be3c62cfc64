// A host application of the plug-in for the tests: it loads libcalculos.so as the chain's
// host does, asks for the description, category and icons, opens the screen through
// CallProc and prints what it saw, one "name: value" line each. Built twice: one that
// exports SetLibOpen from its executable and one that does not.
//
//   plugin_host LIBRARY DATABASE USER [--window]

#include "plugin/calculos.h"

#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <vector>

#ifdef CALC_HOST_EXPORTS_SETLIBOPEN
extern "C" void CALCULOS_CALL SetLibOpen(int32_t libraryId) {
    std::printf("SetLibOpen: %d\n", libraryId);
}
#endif

namespace {

/// A narrow string as the host's runtime lays it out: count, length, text, terminator.
class HostString {
public:
    HostString(const std::string& text, int32_t count) : block_(8 + text.size() + 1) {
        const auto length = static_cast<int32_t>(text.size());
        std::memcpy(block_.data(), &count, 4);
        std::memcpy(block_.data() + 4, &length, 4);
        std::memcpy(block_.data() + 8, text.c_str(), text.size() + 1);
    }
    CalcAnsiString get() { return block_.data() + 8; }
    int32_t count() const {
        int32_t count = 0;
        std::memcpy(&count, block_.data(), 4);
        return count;
    }

private:
    std::vector<char> block_;
};

/// UTF-16 as UTF-8, enough for the module's texts (no surrogates).
std::string utf8(CalcWideString text, uint32_t length) {
    std::string out;
    for (uint32_t i = 0; i < length; ++i) {
        const uint16_t c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

template <class F> F symbol(void* library, const char* name) {
    void* found = dlsym(library, name);
    if (found == nullptr) {
        std::printf("missing: %s\n", name);
        std::exit(2);
    }
    return reinterpret_cast<F>(found);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: plugin_host LIBRARY DATABASE USER [--window]\n");
        return 2;
    }
    const bool window = argc > 4 && std::string(argv[4]) == "--window";
    QApplication application(argc, argv);

    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::printf("dlopen: %s\n", dlerror());
        return 2;
    }
    using TextExport = void(CALCULOS_CALL*)(CalcWideString*);
    using NumberExport = int32_t(CALCULOS_CALL*)();
    using Free = void (*)(CalcWideString);
    using Length = uint32_t (*)(CalcWideString);
    using Open = void (*)(CalcAnsiString, void*, int32_t, int32_t, CalcAnsiString, CalcAnsiString,
                          CalcAnsiString, CalcAnsiString);
    const auto free = symbol<Free>(library, "CalcSysFreeString");
    const auto length = symbol<Length>(library, "CalcSysStringLen");

    CalcWideString text = nullptr;
    for (const char* name : {"Description", "Category"}) {
        symbol<TextExport>(library, name)(&text); // the second call releases the first text
        std::printf("%s: %s\n", name, utf8(text, length(text)).c_str());
    }
    free(text);
    for (const char* name : {"SelectIcon", "CategoryIcon"})
        std::printf("%s: %d\n", name, symbol<NumberExport>(library, name)());

    QWidget parent;
    parent.resize(1366, 768);
    HostString caption("C\xE1lculos", 1); // Windows-1252, as the host's runtime keeps it
    HostString database(argv[2], 1);
    HostString user(argv[3], -1); // a constant of the host: its count must stay -1
    HostString password("masterkey", 3);
    symbol<Open>(library, "CallProc")(caption.get(), window ? &parent : nullptr, 42, 0x7fffffff,
                                      database.get(), user.get(), password.get(),
                                      reinterpret_cast<CalcAnsiString>(0x10));
    std::printf("counts: %d %d %d %d\n", caption.count(), database.count(), user.count(),
                password.count());
    if (window)
        std::printf("window children: %d\n", static_cast<int>(parent.children().size()));
    std::fflush(stdout);
    // The screen stays with the library until it is unloaded at exit.
    return 0;
}
