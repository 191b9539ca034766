#pragma once
// The process's peak resident memory in MiB, for the benchmarks' counters, on Linux and Windows.
#ifdef _WIN32
#include <windows.h>
// psapi.h needs the declarations of windows.h before it.
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

inline double PicoMemoriaMiB() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS c{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof c)) return 0;
    return static_cast<double>(c.PeakWorkingSetSize) / (1024.0 * 1024.0);
#else
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
#endif
}
