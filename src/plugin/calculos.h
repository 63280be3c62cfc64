/* The plug-in interface of libcalculos.so, for the host application that loads it.

   Strings travel in the layouts of the host's runtime:

   - A narrow string (CalcAnsiString) points at zero-terminated Windows-1252 text preceded by
     a CalcAnsiHeader: a 32-bit reference count, then the 32-bit length in bytes. A null
     pointer is the empty string. The library only reads the text; it raises the count on
     entry and lowers it again before returning. A count of -1 marks a constant, which is
     never touched.
   - A wide string (CalcWideString) points at zero-terminated UTF-16 text preceded by its
     length in bytes as a 32-bit number; null is the empty string. Description and Category
     assign one through the address they receive, releasing the string that was there: the
     variable must hold null or a string of CalcSysAllocStringLen, and the host releases the
     result with CalcSysFreeString.

   On x86-64 every function uses the plain C calling convention. On 32-bit x86 the five
   exports and the host's SetLibOpen use the host's register convention: the first three
   arguments in EAX, EDX and ECX, the others pushed in declaration order and removed by the
   callee (regparm(3) with stdcall, the stack arguments declared in reverse). */

#ifndef CALCULOS_H
#define CALCULOS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__i386__)
#define CALCULOS_CALL __attribute__((regparm(3), stdcall))
#else
#define CALCULOS_CALL
#endif

/* The library exports only what is declared with it. */
#define CALCULOS_API __attribute__((visibility("default")))

typedef struct CalcAnsiHeader {
    int32_t refCount;
    int32_t length;
} CalcAnsiHeader;

typedef char* CalcAnsiString;
typedef uint16_t* CalcWideString;

/* A wide string holding `length` UTF-16 units copied from `text` (null: zeros); null when
   memory runs out. */
CALCULOS_API CalcWideString CalcSysAllocStringLen(const uint16_t* text, uint32_t length);
/* Releases a wide string of CalcSysAllocStringLen; null is ignored. */
CALCULOS_API void CalcSysFreeString(CalcWideString text);
/* The number of UTF-16 units of a wide string; 0 for null. */
CALCULOS_API uint32_t CalcSysStringLen(CalcWideString text);

/* "Cálculos de Produtos". */
CALCULOS_API void CALCULOS_CALL Description(CalcWideString* result);
/* "Cálculos". */
CALCULOS_API void CALCULOS_CALL Category(CalcWideString* result);
/* Always 1. */
CALCULOS_API int32_t CALCULOS_CALL SelectIcon(void);
/* Always 1. */
CALCULOS_API int32_t CALCULOS_CALL CategoryIcon(void);

/* Opens the price-calculation screen: `caption` for its caption, `parent` the host's window
   (a QWidget*; null builds the screen without a window), `libraryId` handed back through the
   host's SetLibOpen, `database`, `user` and `password` for the first connection. `unused4`
   and `unused8` are never read. Returns once the screen is shown; a failure is shown on the
   screen in an information box. */
#if defined(__i386__)
CALCULOS_API void CALCULOS_CALL CallProc(CalcAnsiString caption, void* parent, int32_t libraryId,
                                         CalcAnsiString unused8, CalcAnsiString password,
                                         CalcAnsiString user, CalcAnsiString database,
                                         int32_t unused4);
#else
CALCULOS_API void CallProc(CalcAnsiString caption, void* parent, int32_t libraryId, int32_t unused4,
                           CalcAnsiString database, CalcAnsiString user, CalcAnsiString password,
                           CalcAnsiString unused8);
#endif

/* The call-back a host may export from its executable under the name "SetLibOpen": CallProc
   calls it with the library id once the screen exists. A host without it works as well. */
typedef void(CALCULOS_CALL* CalcSetLibOpen)(int32_t libraryId);

#ifdef __cplusplus
}
#endif

#endif
