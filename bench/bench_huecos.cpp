// Holes and repair. BM_RazonHuecos times, in the same run, the guarantee table of 10,000 random
// bets over all 2,118,760 draws of 50 numbers and the same evaluation that also lists the holes
// (at J = 4 and J = 5: that many random bets leave no hole below 4), and prints their ratio.
// BM_Reparacion20 repairs a "3 (n-2)" reduction of 20 numbers from which a quarter of the bets
// was removed: the greedy cover's added bets ("anadidas_voraz", after redundant ones were dropped)
// against the optimiser's ("anadidas"), and the wall time of the whole repair.
#include <benchmark/benchmark.h>

#include "calculation/calcular_combinacion.h"
#include "core/combinatoria.h"
#include "datos_bench.h"
#include "guarantees/garantias.h"
#include "holes/huecos.h"
#include "holes/reparacion.h"

using namespace orbimalla;
using bench::ApuestasAlAzar;
using bench::SegundosCpu;

static void BM_RazonHuecos(benchmark::State& s) {
    TablaApuestas escenarios;
    GenerarCombinaciones(50, 5, 5, escenarios);  // positions of 1..50 are the numbers
    const TablaApuestas apuestas = ApuestasAlAzar(10000, 10000);
    for (auto _ : s) {
        ResultadoGarantias tabla;
        double t0 = SegundosCpu();
        EvaluarGarantias(escenarios, escenarios.Filas(), 5, apuestas, apuestas.Filas(), SinProgreso(), tabla);
        const double t_tabla = SegundosCpu() - t0;

        ResultadoGarantias con;
        ListaHuecos h4;
        t0 = SegundosCpu();
        EvaluarHuecos(escenarios, escenarios.Filas(), 5, apuestas, apuestas.Filas(), 4, SinProgreso(), con,
                      h4);
        const double t_huecos4 = SegundosCpu() - t0;

        ListaHuecos h5;
        t0 = SegundosCpu();
        EvaluarHuecos(escenarios, escenarios.Filas(), 5, apuestas, apuestas.Filas(), 5, SinProgreso(), con,
                      h5);
        const double t_huecos5 = SegundosCpu() - t0;

        s.counters["tabla_s"] = t_tabla;
        s.counters["huecos4_s"] = t_huecos4;
        s.counters["huecos4"] = h4.Cuenta();
        s.counters["huecos5_s"] = t_huecos5;
        s.counters["huecos5"] = h5.Cuenta();
        s.counters["razon4"] = t_huecos4 / t_tabla;
        s.counters["razon5"] = t_huecos5 / t_tabla;
        s.counters["iguales"] =
            h4.Cuenta() == ContarHuecos(tabla, 4) && h5.Cuenta() == ContarHuecos(tabla, 5);
    }
}
BENCHMARK(BM_RazonHuecos)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_Reparacion20(benchmark::State& s) {
    EstadoPrograma e;
    for (int x = 1; x <= 20; ++x) e.base.MarcarNumero(x * 2 + 5, true);
    e.base.MarcarEstrella(3, true);
    e.base.MarcarEstrella(8, true);
    ConfigFiltros filtros;
    ConfigReduccion reduccion;
    reduccion.Tipo = 2;  // "3 (n-2)"
    reduccion.ActivarCiclos = false;
    CalcularCombinacion(e, filtros, FiltrosActivados{}, reduccion, SinObservadorCalculo());
    const int32_t R = e.numApuestasReducidas;
    // Every fourth bet goes.
    TablaApuestas quedan(R - R / 4, 7);
    int32_t d = 0;
    for (int32_t f = 1; f <= R; ++f)
        if (f % 4 != 0) std::copy(e.TablaReducidas.Fila(f), e.TablaReducidas.Fila(f) + 7, quedan.Fila(++d));
    TablaApuestas esc;
    GenerarEscenarios(e, SistemaGarantias::Total, 5, esc);
    PeticionReparacion p{&esc, esc.Filas(), 5, &quedan, quedan.Filas(), &esc, esc.Filas(), 3};
    for (auto _ : s) {
        const ResultadoReparacion r = RepararSistema(p, SinProgreso());
        s.counters["reducidas"] = R;
        s.counters["quedan"] = quedan.Filas();
        s.counters["huecos_antes"] = r.huecosAntes;
        s.counters["anadidas_voraz"] = r.anadidasSinOptimizar;
        s.counters["anadidas"] = r.anadidas.Filas();
        s.counters["huecos_despues"] = r.huecosDespues;
        s.counters["reparada"] = r.fin == FinReparacion::Reparada;
    }
}
BENCHMARK(BM_Reparacion20)->Iterations(3)->Unit(benchmark::kMillisecond);

// Over all draws of 50: the holes at J = 2 of 60 random bets, closed with bets taken from those
// 2,118,760 draws.
static void BM_Reparacion50(benchmark::State& s) {
    TablaApuestas escenarios;
    GenerarCombinaciones(50, 5, 5, escenarios);
    const TablaApuestas apuestas = ApuestasAlAzar(60, 7);
    PeticionReparacion p{&escenarios, escenarios.Filas(), 5, &apuestas, apuestas.Filas(),
                         &escenarios, escenarios.Filas(), 2};
    for (auto _ : s) {
        const ResultadoReparacion r = RepararSistema(p, SinProgreso());
        s.counters["huecos_antes"] = r.huecosAntes;
        s.counters["anadidas_voraz"] = r.anadidasSinOptimizar;
        s.counters["anadidas"] = r.anadidas.Filas();
        s.counters["huecos_despues"] = r.huecosDespues;
    }
}
BENCHMARK(BM_Reparacion50)->Iterations(1)->Unit(benchmark::kMillisecond);
