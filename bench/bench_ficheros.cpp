// Importing the largest ASCII bet file (every combination of 50, 2,118,760 lines of 16 bytes,
// about 34 MB) end to end, against only reading the same file into memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/ranking.h"
#include "files/importacion_ascii.h"

namespace {

using namespace orbimalla;
namespace fs = std::filesystem;

// Written once per run, newest combination first so that the import has to sort.
const fs::path& FicheroGrande() {
    static const fs::path ruta = [] {
        const fs::path p =
            fs::temp_directory_path() / ("orbimalla_bench_" + std::to_string(::getpid()) + ".txt");
        std::string texto;
        texto.reserve(static_cast<std::size_t>(kLimiteImportacion) * 16);
        char linea[17] = "00000000000311\r\n";
        uint8_t c[5];
        for (int32_t rango = kLimiteImportacion; rango >= 1; --rango) {
            NumeroACombinacion(rango, 5, 50, c);
            for (int j = 0; j < 5; ++j) {
                linea[2 * j] = static_cast<char>('0' + c[j] / 10);
                linea[2 * j + 1] = static_cast<char>('0' + c[j] % 10);
            }
            texto.append(linea, 16);
        }
        std::ofstream(p, std::ios::binary) << texto;
        std::atexit([] {
            std::error_code ec;
            fs::remove(FicheroGrande(), ec);
        });
        return p;
    }();
    return ruta;
}

std::string LeerEnMemoria(const fs::path& p) {
    std::string s;
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return s;
    s.resize(fs::file_size(p));
    const std::size_t n = std::fread(s.data(), 1, s.size(), f);
    s.resize(n);
    std::fclose(f);
    return s;
}

// Processor time of this thread (user and system), as the benchmarks below report it: the machine
// is shared, so wall time says more about the neighbours than about this code.
double SegundosCPU() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Only reading the file, through one reused 1 MiB block (what the import itself does): the floor.
uint64_t LeerPorBloques(const fs::path& p) {
    static std::vector<char> bloque(std::size_t{1} << 20);
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return 0;
    uint64_t total = 0, suma = 0;
    for (std::size_t n; (n = std::fread(bloque.data(), 1, bloque.size(), f)) > 0;) {
        total += n;
        suma += static_cast<unsigned char>(bloque[n - 1]);
    }
    std::fclose(f);
    return total + suma;
}

// Reading the file into memory, the best of five.
double SegundosLectura() {
    static const double s = [] {
        const auto ruta = FicheroGrande();
        LeerEnMemoria(ruta);  // warm the page cache
        double mejor = 1e9;
        for (int i = 0; i < 5; ++i) {
            const double t0 = SegundosCPU();
            benchmark::DoNotOptimize(LeerEnMemoria(ruta));
            mejor = std::min(mejor, SegundosCPU() - t0);
        }
        return mejor;
    }();
    return s;
}

void BM_LeerEnMemoria(benchmark::State& state) {
    const auto& ruta = FicheroGrande();
    for (auto _ : state) benchmark::DoNotOptimize(LeerEnMemoria(ruta));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(ruta)));
}
BENCHMARK(BM_LeerEnMemoria)->Unit(benchmark::kMillisecond);

void BM_LeerPorBloques(benchmark::State& state) {
    const auto& ruta = FicheroGrande();
    for (auto _ : state) benchmark::DoNotOptimize(LeerPorBloques(ruta));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(ruta)));
}
BENCHMARK(BM_LeerPorBloques)->Unit(benchmark::kMillisecond);

// The checker's import: read and check every line, keep them in file order.
void BM_LeerApuestasASCII(benchmark::State& state) {
    const auto& ruta = FicheroGrande();
    const double lectura = SegundosLectura();
    for (auto _ : state) {
        const LecturaASCII r = LeerApuestasASCII(ruta, kEspanol);
        if (r.leidas != kLimiteImportacion) state.SkipWithError("not every bet was read");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(ruta)));
    state.counters["veces_lectura"] =
        benchmark::Counter(lectura * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LeerApuestasASCII)->Unit(benchmark::kMillisecond);

// The main window's import end to end: read, check, drop repeats, sort.
void BM_ImportarFicheroASCII(benchmark::State& state) {
    const auto& ruta = FicheroGrande();
    const double lectura = SegundosLectura();
    for (auto _ : state) {
        const ImportacionASCII r = ImportarFicheroASCII(ruta, kEspanol);
        if (r.distintas != kLimiteImportacion) state.SkipWithError("not every bet was imported");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(ruta)));
    // Time of one import divided by the time of only reading the file into memory.
    state.counters["veces_lectura"] =
        benchmark::Counter(lectura * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImportarFicheroASCII)->Unit(benchmark::kMillisecond);

// The same import over the text already in memory: the work of the import alone.
void BM_ImportarTextoASCII(benchmark::State& state) {
    const std::string texto = LeerEnMemoria(FicheroGrande());
    for (auto _ : state) {
        const ImportacionASCII r = ImportarTextoASCII(texto, kEspanol);
        if (r.distintas != kLimiteImportacion) state.SkipWithError("not every bet was imported");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_ImportarTextoASCII)->Unit(benchmark::kMillisecond);

}  // namespace
