// The optimiser on full systems against the greedy reduction it starts from and the best sizes
// published for these lotto designs (the smallest known systems with the same guarantee, used here
// only as a yardstick: nothing of them is in the program).
//
// Each case runs the greedy reduction once (one pass, identity order), then the optimiser for a
// time budget with every core, the greedy's own time included. Environment: ORBIMALLA_BENCH_SEGUNDOS (default
// 60 s per case), ORBIMALLA_BENCH_HILOS (default: all cores), ORBIMALLA_BENCH_SEMILLA (the optimiser's
// seed, default 1). Select cases with --benchmark_filter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/ranking.h"
#include "datos_bench.h"
#include "engine/reduction/sistemas_prueba.h"
#include "optimization/busqueda_pesos.h"
#include "optimization/comprobacion_cobertura.h"
#include "optimization/optimizar.h"
#include "reduction/reducir.h"

namespace orbimalla {
namespace {

struct Caso {
    int n;
    int16_t tipo;           // 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"
    int32_t mejorConocido;  // 0: none at hand
    double quedan = 1.0;    // below 1: a filtered system, each bet kept with this probability
};

double Entorno(const char* nombre, double defecto) {
    const char* v = std::getenv(nombre);
    return v != nullptr && *v != '\0' ? std::atof(v) : defecto;
}

// The greedy reduction's system (one pass, identity order) in base positions, and its time.
TablaApuestas Voraz(EstadoPrograma& e, int16_t tipo, double& segundos) {
    ConfigReduccion cfg;
    cfg.Tipo = tipo;
    cfg.Porcentaje = "100";
    cfg.ActivarCiclos = false;
    const auto t0 = std::chrono::steady_clock::now();
    Reducir(e, cfg, SinObservadorReduccion());
    segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The greedy result holds numbers; the optimiser works on base positions.
    uint8_t posicion[51] = {};
    for (int p = 1; p <= e.NumNumerosBase; ++p) posicion[e.NumeroBase(p)] = static_cast<uint8_t>(p);
    TablaApuestas voraz(e.numApuestasReducidas, 5);
    for (int32_t r = 1; r <= voraz.Filas(); ++r)
        for (int k = 1; k <= 5; ++k) voraz(r, k) = posicion[e.TablaReducidas(r, k)];
    return voraz;
}

EstadoPrograma Sistema(const Caso& c) {
    return c.quedan >= 1.0 ? prueba::SistemaCompleto(c.n)
                           : prueba::SistemaAleatorio(c.n, c.quedan, false, 2024);
}

void Optimizacion(benchmark::State& st, Caso c) {
    const double segundos = Entorno("ORBIMALLA_BENCH_SEGUNDOS", 60);
    const int hilos = static_cast<int>(Entorno("ORBIMALLA_BENCH_HILOS", 0));
    for (auto _ : st) {
        EstadoPrograma e = Sistema(c);
        double tVoraz = 0;
        const TablaApuestas voraz = Voraz(e, c.tipo, tVoraz);

        PeticionOptimizacion p;
        p.n = c.n;
        p.m = 5 - c.tipo;
        // The player's time covers the greedy reduction too.
        p.segundos = std::max(1.0, segundos - tVoraz);
        p.hilos = hilos;
        p.semilla = static_cast<uint64_t>(Entorno("ORBIMALLA_BENCH_SEMILLA", 1));
        ObservadorOptimizacion obs;
        const ResultadoOptimizacion r = Optimizar(e.TablaCondicionadas, voraz, p, obs);
        const ComprobacionCobertura comp =
            ComprobarCobertura(e.TablaCondicionadas, r.apuestas, r.apuestas.Filas(), c.n, p.m);
        if (!r.error.empty() || !comp.valida || comp.cubiertas != e.TablaCondicionadas.Filas()) {
            st.SkipWithError("result does not cover S");
            break;
        }

        st.counters["C"] = e.TablaCondicionadas.Filas();
        st.counters["voraz"] = voraz.Filas();
        st.counters["voraz_s"] = tVoraz;
        st.counters["optimizado"] = r.apuestas.Filas();
        st.counters["razon"] = static_cast<double>(r.apuestas.Filas()) / voraz.Filas();
        st.counters["conocido"] = c.mejorConocido;
        st.counters["exceso_pct"] =
            c.mejorConocido > 0 ? 100.0 * (r.apuestas.Filas() - c.mejorConocido) / c.mejorConocido : 0;
        st.counters["movimientos"] = static_cast<double>(r.movimientos);
        // The sphere bound: no system can be smaller than S divided by the most bets one bet covers.
        int64_t vecindario = 0;
        for (int k = 0; k <= c.tipo; ++k)
            vecindario += CoeficienteBinomial(5, k) * CoeficienteBinomial(c.n - 5, k);
        st.counters["esfera"] =
            static_cast<double>((e.TablaCondicionadas.Filas() + vecindario - 1) / vecindario);
    }
}

// Steps of one weighted search over the bets of a filtered system, from the greedy's system, per
// second of its thread's processor time (steady under a loaded machine, unlike the wall clock).
void PasosPesos(benchmark::State& st, Caso c) {
    using namespace optimizacion;
    EstadoPrograma e = Sistema(c);
    double tVoraz = 0;
    const TablaApuestas voraz = Voraz(e, c.tipo, tVoraz);
    Universo u;
    Instancia x;
    if (!u.Construir(e.TablaCondicionadas, c.n, 5 - c.tipo) || !InstanciaPlana(u, int64_t{1} << 26, x)) {
        st.SkipWithError("no lists");
        return;
    }
    std::vector<int32_t> inicio;
    for (int32_t r = 1; r <= voraz.Filas(); ++r) {
        uint64_t mascara = 0;
        for (int k = 0; k < 5; ++k) mascara |= uint64_t{1} << (voraz.Fila(r)[k] - 1);
        inicio.push_back(u.Indice(mascara));
    }
    const auto pasos = static_cast<int64_t>(Entorno("ORBIMALLA_BENCH_PASOS", 300000));
    for (auto _ : st) {
        BusquedaPesos b(x, 1, 0, true);
        b.Iniciar(inicio);
        std::atomic<bool> parar{false};
        const double t0 = bench::SegundosCpu();
        b.Ejecutar(pasos, parar);
        const double cpu = bench::SegundosCpu() - t0;
        st.counters["pasos_por_s_cpu"] = static_cast<double>(b.Movimientos()) / cpu;
        st.counters["mejor"] = static_cast<double>(b.Mejor().apuestas.size());
    }
}

const bool registrados = [] {
    // Best known sizes as the issue lists them; 0 where none was given.
    const Caso casos[] = {
        {10, 1, 0},
        {12, 1, 0},
        {14, 1, 69},
        {15, 1, 95},
        {16, 1, 132},
        {18, 1, 214},
        {20, 1, 350},
        {22, 1, 520},
        {24, 1, 731},
        {25, 1, 900},
        {10, 2, 0},
        {12, 2, 0},
        {14, 2, 0},
        {15, 2, 13},
        {16, 2, 14},
        {18, 2, 22},
        {20, 2, 32},
        {22, 2, 40},
        {24, 2, 54},
        {25, 2, 63},
        {20, 3, 4},
        {25, 3, 9},
        // Beyond what is published: 26 to 50 numbers, held against the sphere bound and the greedy.
        {26, 1, 0},
        {27, 1, 0},
        {28, 1, 0},
        {29, 1, 0},
        {30, 1, 0},
        {31, 1, 0},
        {32, 1, 0},
        {33, 1, 0},
        {34, 1, 0},
        {35, 1, 0},
        {36, 1, 0},
        {37, 1, 0},
        {38, 1, 0},
        {39, 1, 0},
        {40, 1, 0},
        {45, 1, 0},
        {49, 1, 0},
        {50, 1, 0},
        {26, 2, 0},
        {28, 2, 0},
        {30, 2, 0},
        {32, 2, 0},
        {35, 2, 0},
        {26, 3, 0},
        {28, 3, 0},
        {30, 3, 0},
        {32, 3, 0},
        {35, 3, 0},
        // Filtered systems (random survivors standing for the player's filters): no known sizes.
        {22, 1, 0, 0.5},
        {25, 2, 0, 0.4},
        {30, 2, 0, 0.2},
        {28, 3, 0, 0.3},
        // The systems players buy: 25 to 40 numbers, filters keeping 5 to 40 %, 10,000 to
        // 300,000 conditioned bets.
        {25, 1, 0, 0.4},
        {30, 1, 0, 0.2},
        {32, 1, 0, 0.3},
        {35, 1, 0, 0.1},
        {40, 1, 0, 0.05},
        {40, 1, 0, 0.4},
        {35, 2, 0, 0.2},
        {40, 3, 0, 0.1},
    };
    for (const Caso& c : {Caso{25, 1, 0, 0.4}, Caso{40, 1, 0, 0.4}})
        benchmark::RegisterBenchmark(
            ("PasosPesos/" + std::to_string(c.n) + "/filtrado" + std::to_string(std::lround(c.quedan * 100)))
                .c_str(),
            PasosPesos, c)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    for (const Caso& c : casos) {
        // "4(n-1)/16": the type as the main window lists it, then n.
        std::string tipo = kTiposReduccion[c.tipo];
        tipo.erase(std::remove(tipo.begin(), tipo.end(), ' '), tipo.end());
        std::string nombre = "Optimizacion/" + tipo + "/" + std::to_string(c.n);
        if (c.quedan < 1.0) nombre += "/filtrado" + std::to_string(std::lround(c.quedan * 100));
        benchmark::RegisterBenchmark(nombre.c_str(), Optimizacion, c)
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
}  // namespace orbimalla
