// The full 50-number system (2,118,760 bets) through the ten filters with realistic settings
// (120 groups and 40 related groups with numbers): the engine and the plain passes timed in the
// same run. Counters: motor_ms / ref_ms = time of the engine / of the plain passes, ratio =
// ref_ms / motor_ms, *_Mapuestas_s = millions of table rows per second (N / time), entran = rows
// still kept when the pass starts, eliminadas = rows it rejects, iguales = 1 when both marked the
// same rows with the same counts. The manual time of each benchmark is the engine's.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/constantes.h"
#include "engine/filters/sistemas_prueba.h"
#include "filters/pasadas_filtros.h"

using namespace orbimalla;
using namespace orbimalla::prueba;

namespace {

using Reloj = std::chrono::steady_clock;

double Milisegundos(Reloj::time_point desde) {
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

EstadoPrograma& Sistema50() {
    static EstadoPrograma e = SistemaCompleto(Del1Al(50));
    return e;
}

const ConfigFiltros& Config() {
    static const ConfigFiltros c = ConfigRealista();
    return c;
}

// The passes before filter `filtro` in the pipeline's order, on fresh marks.
void PasadasAntesDe(PasadasFiltros& pasadas, int filtro) {
    for (int i : kOrdenFiltros) {
        if (i == filtro) break;
        pasadas.Ejecutar(i);
    }
}

int32_t Conservadas(const EstadoPrograma& e) {
    int32_t n = 0;
    for (int32_t b = 1; b <= e.NumApuestasIniciales; ++b) n += e.marcas[b] == 0;
    return n;
}

void BM_FiltrarApuestasCompleto(benchmark::State& s) {
    EstadoPrograma& e = Sistema50();
    const double n = e.NumApuestasIniciales;
    for (auto _ : s) {
        double motor = 1e30;
        std::vector<uint8_t> marcas_motor;
        std::array<int32_t, kNumFiltros> cuentas_motor{};
        int32_t total = 0;
        for (int r = 0; r < 5; ++r) {
            e.marcas.Crear(e.NumApuestasIniciales);
            const auto t0 = Reloj::now();
            total = FiltrarApuestas(e, Config(), Todos(), SinProgreso());
            motor = std::min(motor, Milisegundos(t0));
            marcas_motor = Marcas(e);
            cuentas_motor = e.EliminadasPorFiltro;
        }
        e.marcas.Crear(e.NumApuestasIniciales);
        const auto t1 = Reloj::now();
        const auto cuentas_ref = FiltrarReferencia(e, Config(), Todos());
        const double ref = Milisegundos(t1);
        s.SetIterationTime(motor / 1000.0);
        s.counters["motor_ms"] = motor;
        s.counters["ref_ms"] = ref;
        s.counters["ratio"] = ref / motor;
        s.counters["motor_Mapuestas_s"] = n / motor / 1000.0;
        s.counters["ref_Mapuestas_s"] = n / ref / 1000.0;
        s.counters["entran"] = n;
        s.counters["eliminadas"] = total;
        s.counters["iguales"] = marcas_motor == Marcas(e) && cuentas_motor == cuentas_ref;
    }
}
BENCHMARK(BM_FiltrarApuestasCompleto)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One pass in its place of the pipeline: the passes before it have run on the same working list
// (the first pass also builds that list). The engine's time is the best of several runs; the plain pass runs
// once.
void BM_Pasada(benchmark::State& s) {
    const int filtro = static_cast<int>(s.range(0));
    EstadoPrograma& e = Sistema50();
    const double n = e.NumApuestasIniciales;
    for (auto _ : s) {
        double motor = 1e30;
        int32_t cuenta_motor = 0;
        int32_t entran = 0;
        std::vector<uint8_t> marcas_motor;
        for (int r = 0; r < 5; ++r) {
            e.marcas.Crear(e.NumApuestasIniciales);
            PasadasFiltros pasadas(e.TablaIniciales, e.numerosBaseDatos, e.marcas, Config(), SinProgreso());
            PasadasAntesDe(pasadas, filtro);
            entran = Conservadas(e);
            const auto t0 = Reloj::now();
            cuenta_motor = pasadas.Ejecutar(filtro);
            motor = std::min(motor, Milisegundos(t0));
            marcas_motor = Marcas(e);
        }
        e.marcas.Crear(e.NumApuestasIniciales);
        PasadasFiltros antes(e.TablaIniciales, e.numerosBaseDatos, e.marcas, Config(), SinProgreso());
        PasadasAntesDe(antes, filtro);
        referencia::Filtros literal(e.TablaIniciales, e.numerosBaseDatos, e.marcas, Config());
        const auto t1 = Reloj::now();
        const int32_t cuenta_ref = literal.Pasada(filtro);
        const double ref = Milisegundos(t1);
        s.SetIterationTime(motor / 1000.0);
        s.counters["motor_ms"] = motor;
        s.counters["ref_ms"] = ref;
        s.counters["ratio"] = ref / motor;
        s.counters["motor_Mapuestas_s"] = n / motor / 1000.0;
        s.counters["ref_Mapuestas_s"] = n / ref / 1000.0;
        s.counters["entran"] = entran;
        s.counters["eliminadas"] = cuenta_motor;
        s.counters["iguales"] = cuenta_motor == cuenta_ref && marcas_motor == Marcas(e);
    }
    s.SetLabel(kFiltros[static_cast<std::size_t>(filtro)].nombre);
}
BENCHMARK(BM_Pasada)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(8)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Arg(9)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
