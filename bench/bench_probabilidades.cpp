// Exact odds of a set of bets over every draw of the game (12 stars, 139,838,160 draws), on every
// core: 1,000 and 10,000 random bets, the whole 2,118,760-bet system with its peak memory, and 5
// bets against the literal count over every draw and bet, timed in the same run ("razon").
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "core/combinatoria.h"
#include "datos_bench.h"
#include "engine/odds/referencia_probabilidades.h"
#include "memoria_pico.h"
#include "odds/probabilidades.h"

using namespace orbimalla;

namespace {

// Random stars for every row: a pair of 1..12 drawn uniformly.
void EstrellasAlAzar(TablaApuestas& t, uint32_t semilla) {
    std::mt19937 g(semilla);
    for (int32_t f = 1; f <= t.Filas(); ++f) {
        const int a = std::uniform_int_distribution<int>(1, 12)(g);
        int b = a;
        while (b == a) b = std::uniform_int_distribution<int>(1, 12)(g);
        t(f, 6) = static_cast<uint8_t>(std::min(a, b));
        t(f, 7) = static_cast<uint8_t>(std::max(a, b));
    }
}

double Segundos(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

}  // namespace

static void BM_Probabilidades(benchmark::State& s) {
    TablaApuestas t = bench::ApuestasAlAzar(static_cast<int32_t>(s.range(0)), 29);
    EstrellasAlAzar(t, 30);
    for (auto _ : s) {
        const auto r = CalcularProbabilidades(t, t.Filas(), 12);
        benchmark::DoNotOptimize(r.mejores);
        s.counters["con_premio"] = static_cast<double>(r.ConPremio());
    }
}
BENCHMARK(BM_Probabilidades)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

static void BM_SistemaCompleto(benchmark::State& s) {
    TablaApuestas t;
    GenerarCombinaciones(50, 5, 7, t);  // positions of 1..50 are the numbers
    EstrellasAlAzar(t, 31);
    for (auto _ : s) {
        const auto r = CalcularProbabilidades(t, t.Filas(), 12);
        benchmark::DoNotOptimize(r.mejores);
        s.counters["apuestas"] = r.apuestas;
        s.counters["sin_premio"] = static_cast<double>(r.SinPremio());
        s.counters["pico_MiB"] = PicoMemoriaMiB();
    }
}
BENCHMARK(BM_SistemaCompleto)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ReferenciaFrente5(benchmark::State& s) {
    TablaApuestas t = bench::ApuestasAlAzar(5, 7);
    EstrellasAlAzar(t, 8);
    for (auto _ : s) {
        auto t0 = std::chrono::steady_clock::now();
        const auto rapido = CalcularProbabilidades(t, t.Filas(), 12);
        const double tRapido = Segundos(t0);
        t0 = std::chrono::steady_clock::now();
        const auto ref = prueba::ContarLiteral(t, t.Filas(), 12, 50);
        const double tRef = Segundos(t0);
        bool iguales =
            ref.total == rapido.totalSorteos && ref.mejores[kCategoriasRendimiento] == rapido.SinPremio();
        for (std::size_t i = 0; i < kCategoriasRendimiento; ++i)
            iguales =
                iguales && ref.mejores[i] == rapido.mejores[i] && ref.ganadoras[i] == rapido.ganadoras[i];
        s.counters["rapido_s"] = tRapido;
        s.counters["referencia_s"] = tRef;
        s.counters["razon"] = tRef / tRapido;
        s.counters["iguales"] = iguales;
    }
}
BENCHMARK(BM_ReferenciaFrente5)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
