#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace workbook {

/// What a child process may spend and send back.
struct ChildLimits {
    int seconds;               // wall clock, after which the child is killed
    int cpuSeconds;            // processor time, after which the system kills it
    std::uint64_t extraMemory; // address space it may map beyond what it inherited
    std::size_t outputBytes;   // what it may write
};

/// The work of a child: writes its answer to `fd` and returns the exit status. It runs in a copy
/// of this process made by fork() while other threads may hold locks, so it keeps to plain C
/// calls (a C library, write()), allocates little and throws nothing.
using ChildWork = int (*)(int fd, const void* context);

/// Runs `work(fd, context)` in a forked child under `limits` (its crash dumps off, the signal
/// handlers of this process reset) and returns all it wrote. Throws platform::Error
/// ("EOleException", "Planilha inválida: WHERE: ...") when the child cannot start, dies by a
/// signal, exits non-zero, outlives `limits.seconds` or writes more than `limits.outputBytes`;
/// the child is killed and reaped on every path.
std::string runInChild(ChildWork work, const void* context, const ChildLimits& limits,
                       std::string_view where);

} // namespace workbook
