// The five functions the host calls.

#include "plugin/calculos.h"
#include "plugin/host_strings.h"
#include "plugin/open_screens.h"

#include <cstdio>
#include <exception>

namespace {

/// What the host shows for the module.
constexpr const char* kDescricao = "Cálculos de Produtos";
constexpr const char* kCategoria = "Cálculos";

/// Runs the body of a call from the host: nothing may unwind into the host's code, so an
/// error the screen could not show itself is written to the standard error.
template <class Corpo> void semExcecoes(const char* funcao, Corpo corpo) {
    try {
        corpo();
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "libcalculos %s: %s\n", funcao, erro.what());
    }
}

} // namespace

extern "C" {

void CALCULOS_CALL Description(CalcWideString* result) {
    semExcecoes("Description", [result] { calc::assignWideString(result, kDescricao); });
}

void CALCULOS_CALL Category(CalcWideString* result) {
    semExcecoes("Category", [result] { calc::assignWideString(result, kCategoria); });
}

int32_t CALCULOS_CALL SelectIcon(void) {
    return 1;
}

int32_t CALCULOS_CALL CategoryIcon(void) {
    return 1;
}

#if defined(__i386__)
void CALCULOS_CALL CallProc(CalcAnsiString caption, void* parent, int32_t libraryId, CalcAnsiString,
                            CalcAnsiString password, CalcAnsiString user, CalcAnsiString database,
                            int32_t) {
#else
void CallProc(CalcAnsiString caption, void* parent, int32_t libraryId, int32_t,
              CalcAnsiString database, CalcAnsiString user, CalcAnsiString password,
              CalcAnsiString) {
#endif
    // The fourth and the eighth arguments are never read, whatever they hold.
    const calc::AnsiArgument legenda(caption);
    const calc::AnsiArgument banco(database);
    const calc::AnsiArgument usuario(user);
    const calc::AnsiArgument senha(password);
    semExcecoes("CallProc", [&] {
        calc::openScreen(legenda.utf8(), parent, libraryId, banco.utf8(), usuario.utf8(),
                         senha.utf8());
    });
}

} // extern "C"
