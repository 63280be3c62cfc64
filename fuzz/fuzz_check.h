#pragma once

#include <cstdio>
#include <cstdlib>

// An invariant of the code under test; a failure aborts, which libFuzzer reports as a crash and
// keeps the input. Unlike assert() it holds in every build type.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
