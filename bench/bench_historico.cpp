// 30,000 bets checked against a history of 2,000 draws: the back-test against the plain loop
// (the checker run once per draw) in the same run, and the filter back-test of the full 50-number
// base over the same draws. BM_Razon prints both times and their ratio.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <random>

#include "engine/history/referencia_historico.h"
#include "history/prueba_apuestas.h"
#include "history/prueba_filtros.h"

using namespace orbimalla;

namespace {

double SegundosCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::vector<uint8_t> AlAzar(std::mt19937& g, int k, int maximo) {
    std::vector<uint8_t> v;
    while (static_cast<int>(v.size()) < k) {
        const auto x = static_cast<uint8_t>(std::uniform_int_distribution<int>(1, maximo)(g));
        if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
    }
    std::sort(v.begin(), v.end());
    return v;
}

struct Datos {
    TablaApuestas apuestas;
    std::vector<Sorteo> sorteos;
};

const Datos& LosDatos() {
    static Datos d;
    if (d.sorteos.empty()) {
        std::mt19937 g(2024);
        d.apuestas.Redimensionar(30000, 7);
        for (int32_t b = 1; b <= 30000; ++b) {
            const auto n = AlAzar(g, 5, kNumeros);
            const auto e = AlAzar(g, 2, kEstrellas);
            std::copy(n.begin(), n.end(), d.apuestas.Fila(b));
            d.apuestas(b, 6) = e[0];
            d.apuestas(b, 7) = e[1];
        }
        for (int i = 0; i < 2000; ++i) {
            const auto n = AlAzar(g, 5, kNumeros);
            const auto e = AlAzar(g, 2, kEstrellas);
            Sorteo s;
            std::copy(n.begin(), n.end(), s.Numeros.begin());
            std::copy(e.begin(), e.end(), s.Estrellas.begin());
            d.sorteos.push_back(s);
        }
    }
    return d;
}

}  // namespace

static void BM_ProbarApuestas(benchmark::State& s) {
    const Datos& d = LosDatos();
    for (auto _ : s) {
        auto r = ProbarApuestas(d.sorteos, d.apuestas, d.apuestas.Filas());
        benchmark::DoNotOptimize(r);
    }
    s.SetItemsProcessed(s.iterations() * d.apuestas.Filas() * static_cast<int64_t>(d.sorteos.size()));
}
BENCHMARK(BM_ProbarApuestas)->Unit(benchmark::kMillisecond);

static void BM_EscrutinioSorteoASorteo(benchmark::State& s) {
    const Datos& d = LosDatos();
    for (auto _ : s) {
        auto r = referencia::EscrutarSorteoASorteo(d.sorteos, d.apuestas, d.apuestas.Filas());
        benchmark::DoNotOptimize(r);
    }
    s.SetItemsProcessed(s.iterations() * d.apuestas.Filas() * static_cast<int64_t>(d.sorteos.size()));
}
BENCHMARK(BM_EscrutinioSorteoASorteo)->Unit(benchmark::kMillisecond);

// One timed run of each, in CPU seconds, and the ratio plain / fast.
static void BM_Razon(benchmark::State& s) {
    const Datos& d = LosDatos();
    for (auto _ : s) {
        const double t0 = SegundosCpu();
        auto rapido = ProbarApuestas(d.sorteos, d.apuestas, d.apuestas.Filas());
        const double t1 = SegundosCpu();
        auto plano = referencia::EscrutarSorteoASorteo(d.sorteos, d.apuestas, d.apuestas.Filas());
        const double t2 = SegundosCpu();
        if (rapido.porSorteo != plano) s.SkipWithError("the back-test differs from the checker");
        s.counters["rapido_s"] = t1 - t0;
        s.counters["plano_s"] = t2 - t1;
        s.counters["razon"] = (t2 - t1) / (t1 - t0);
    }
}
BENCHMARK(BM_Razon)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every filter on over the full base: the filters see 2,000 draws, not the 2,118,760 bets.
static void BM_ProbarFiltrosBaseCompleta(benchmark::State& s) {
    const Datos& d = LosDatos();
    CombinacionBase base;
    for (int n = 1; n <= kNumeros; ++n) base.MarcarNumero(n, true);
    ConfigFiltros c;
    c.Intervalos[0] = {60, 200};
    c.ParesActivos.Poner(2, true);
    c.ParesActivos.Poner(3, true);
    c.NumerosSeguidos.Poner(1, true);
    c.Altos.Poner(2, true);
    c.Altos.Poner(3, true);
    FiltrosActivados on;
    on.fill(true);
    for (auto _ : s) {
        auto r = ProbarFiltros(d.sorteos, base, c, on);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ProbarFiltrosBaseCompleta)->Unit(benchmark::kMicrosecond);
