// The reduction engine against the plain reference, in the same run. Where the reference would
// take hours it runs on a bounded prefix (the first P service points of the reduction: one per
// pick, one per 800 bets counted, one per 1000 pairwise candidates), the engine runs the same
// prefix, and the ratio is taken on that; the engine's full run is timed as well.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/reduction/referencia_reduccion.h"
#include "engine/reduction/sistemas_prueba.h"
#include "memoria_pico.h"
#include "reduction/reducir.h"

namespace orbimalla {
namespace {

class Limite : public ObservadorReduccion {
  public:
    explicit Limite(int64_t preguntas) : max_(preguntas) {}
    bool Detener() override { return max_ > 0 && ++preguntas_ >= max_; }
    void MostrarCiclo(int64_t c) override { ciclo_ = c; }
    void PublicarResultado(int32_t k, int64_t) override { apuestas = k; }
    int32_t apuestas = 0;

  private:
    int64_t max_;
    int64_t preguntas_ = 0;
    int64_t ciclo_ = 0;
};

struct Caso {
    const char* nombre;
    int n;
    double quedan;  // 1 = full system
    int16_t tipo;
    int64_t prefijo;  // service points the reference runs; 0 = the whole reduction
};

EstadoPrograma Sistema(const Caso& c) {
    if (c.quedan >= 1.0) return prueba::SistemaCompleto(c.n);
    return prueba::SistemaAleatorio(c.n, c.quedan, false, 2024);
}

ConfigReduccion Config(const Caso& c) {
    ConfigReduccion cfg;
    cfg.Tipo = c.tipo;
    cfg.Porcentaje = "100";
    cfg.ActivarCiclos = false;
    return cfg;
}

// CPU time of this thread: the machine is shared, so wall time would measure the neighbours.
double Ahora() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Comparar(benchmark::State& st, Caso c) {
    for (auto _ : st) {
        EstadoPrograma eRef = Sistema(c), eMotor = Sistema(c), eCompleto = Sistema(c);
        ConfigReduccion cRef = Config(c), cMotor = Config(c), cCompleto = Config(c);

        Limite lRef(c.prefijo), lMotor(c.prefijo), lCompleto(0);
        double t0 = Ahora();
        referencia::Reduccion(eRef, cRef, lRef).Ejecutar();
        const double ref = Ahora() - t0;
        t0 = Ahora();
        Reducir(eMotor, cMotor, lMotor);
        const double motor = Ahora() - t0;
        t0 = Ahora();
        Reducir(eCompleto, cCompleto, lCompleto);
        const double completo = Ahora() - t0;

        st.counters["C"] = eCompleto.TablaCondicionadas.Filas();
        st.counters["prefijo"] = static_cast<double>(c.prefijo);
        st.counters["ref_s"] = ref;
        st.counters["motor_s"] = motor;
        st.counters["ratio"] = ref / motor;
        st.counters["completo_s"] = completo;
        st.counters["apuestas"] = lCompleto.apuestas;
        if (c.prefijo == 0) st.counters["iguales"] = eRef.TablaReducidas == eCompleto.TablaReducidas;
    }
}

// The largest system: the engine alone, its time, peak memory and result size. The peak is the
// whole process's, so run it alone (--benchmark_filter=Completo50) for the reduction's own figure.
void Completo50(benchmark::State& st) {
    for (auto _ : st) {
        EstadoPrograma e = prueba::SistemaCompleto(50);
        ConfigReduccion cfg;
        cfg.Tipo = 1;
        cfg.Porcentaje = "100";
        cfg.ActivarCiclos = false;
        Limite l(0);
        const double t0 = Ahora();
        Reducir(e, cfg, l);
        st.counters["motor_s"] = Ahora() - t0;
        st.counters["pico_MiB"] = PicoMemoriaMiB();
        st.counters["C"] = e.TablaCondicionadas.Filas();
        st.counters["apuestas"] = l.apuestas;
    }
}

BENCHMARK_CAPTURE(Comparar, t4_completo24, Caso{"4 (n-1) 24", 24, 1.0, 1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Comparar, t4_filtrado30, Caso{"4 (n-1) 30 filtered", 30, 0.3, 1, 800})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Comparar, t3_completo20_radio4, Caso{"3 (n-2) 20", 20, 1.0, 2, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Comparar, t3_completo30_parejas, Caso{"3 (n-2) 30", 30, 1.0, 2, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Comparar, t2_completo50_parejas, Caso{"2 (n-3) 50", 50, 1.0, 3, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(Completo50)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace orbimalla
