// Full-system generation against a plain memset of the same size, and the ranking of every
// combination of 50 numbers. Compare the times of the pairs printed in the same run.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/combinatoria.h"
#include "core/constantes.h"
#include "core/ranking.h"

using namespace orbimalla;

static void BM_GenerarCombinaciones50(benchmark::State& s) {
    TablaApuestas t;
    for (auto _ : s) {
        benchmark::DoNotOptimize(GenerarCombinaciones(50, 5, 5, t));
        benchmark::ClobberMemory();
    }
    s.SetBytesProcessed(s.iterations() * static_cast<int64_t>(t.Bytes()));
}
BENCHMARK(BM_GenerarCombinaciones50)->Unit(benchmark::kMillisecond);

// The same allocation filled by memset: the floor any generator can reach.
static void BM_MemsetMismoTamano(benchmark::State& s) {
    TablaApuestas t;
    for (auto _ : s) {
        t.Redimensionar(kMaximoCombinaciones, 5, TablaApuestas::Inicio::SinInicializar);
        std::memset(t.Datos(), 1, t.Bytes());
        benchmark::DoNotOptimize(t.Datos());
        benchmark::ClobberMemory();
    }
    s.SetBytesProcessed(s.iterations() * static_cast<int64_t>(t.Bytes()));
}
BENCHMARK(BM_MemsetMismoTamano)->Unit(benchmark::kMillisecond);

static void BM_RangoDeTodas(benchmark::State& s) {
    TablaApuestas t;
    GenerarCombinaciones(50, 5, 5, t);
    for (auto _ : s) {
        int64_t suma = 0;
        for (int32_t f = 1; f <= t.Filas(); ++f) suma += CombinacionANumero(5, 50, t.Fila(f));
        benchmark::DoNotOptimize(suma);
    }
    s.SetItemsProcessed(s.iterations() * kMaximoCombinaciones);
}
BENCHMARK(BM_RangoDeTodas)->Unit(benchmark::kMillisecond);

static void BM_CombinacionDeTodosLosRangos(benchmark::State& s) {
    uint8_t c[5];
    for (auto _ : s) {
        int64_t suma = 0;
        for (int32_t r = 1; r <= kMaximoCombinaciones; ++r) {
            NumeroACombinacion(r, 5, 50, c);
            suma += c[4];
        }
        benchmark::DoNotOptimize(suma);
    }
    s.SetItemsProcessed(s.iterations() * kMaximoCombinaciones);
}
BENCHMARK(BM_CombinacionDeTodosLosRangos)->Unit(benchmark::kMillisecond);
