// Reading 100,000-line draw files must stay under half a second: the French operator's wide CSV
// read by its columns, a text table searched line by line, and a JSON list. Each run prints the
// CPU seconds of one whole reading and the lines per second.
#include <benchmark/benchmark.h>

#include <time.h>

#include <random>
#include <string>

#include "history/lectura_historico.h"

using namespace orbimalla;

namespace {

constexpr int kLineas = 100000;

double SegundosCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Linea {
    int dia, mes, anio;
    int n[5], e[2];
};

Linea AlAzar(std::mt19937& g, int i) {
    Linea l{1 + i % 28, 1 + i / 28 % 12, 2017 + i / 336 % 80, {}, {}};
    for (int k = 0; k < 5;) {
        const int x = std::uniform_int_distribution<int>(1, 50)(g);
        bool repetido = false;
        for (int j = 0; j < k; ++j) repetido = repetido || l.n[j] == x;
        if (!repetido) l.n[k++] = x;
    }
    l.e[0] = std::uniform_int_distribution<int>(1, 6)(g);
    l.e[1] = std::uniform_int_distribution<int>(7, 12)(g);
    return l;
}

const std::string& Fichero(int forma) {
    static std::string ficheros[3];
    std::string& s = ficheros[forma];
    if (!s.empty()) return s;
    std::mt19937 g(7);
    char b[512];
    if (forma == 0) {
        s = "annee_numero_de_tirage;jour_de_tirage;date_de_tirage;date_de_forclusion;boule_1;boule_2;boule_3;"
            "boule_4;boule_5;etoile_1;etoile_2;boules_gagnantes_en_ordre_croissant;etoiles_gagnantes";
        for (int k = 0; k < 60; ++k) s += ";rapport_" + std::to_string(k);
        s += '\n';
    }
    if (forma == 2) s = "[\n";
    for (int i = 0; i < kLineas; ++i) {
        const Linea l = AlAzar(g, i);
        if (forma == 0) {
            std::snprintf(b, sizeof b,
                          "%d;VENDREDI;%02d/%02d/%04d;%02d/%02d/%04d;%d;%d;%d;%d;%d;%d;%d;-x-;-y-",
                          2017000 + i, l.dia, l.mes, l.anio, l.dia, l.mes, l.anio, l.n[0], l.n[1], l.n[2],
                          l.n[3], l.n[4], l.e[0], l.e[1]);
            s += b;
            for (int k = 0; k < 60; ++k) s += ";1234,5";
            s += '\n';
        } else if (forma == 1) {
            std::snprintf(b, sizeof b,
                          "%d  Fri %02d Sep %04d  %02d %02d %02d %02d %02d *%02d %02d*  37,783,420\n", i,
                          l.dia, l.anio, l.n[0], l.n[1], l.n[2], l.n[3], l.n[4], l.e[0], l.e[1]);
            s += b;
        } else {
            std::snprintf(
                b, sizeof b,
                "%s{\"date\": \"%04d-%02d-%02d\", \"numbers\": [%d, %d, %d, %d, %d], \"stars\": [%d, %d], "
                "\"prizes\": [1, 2, 3]}\n",
                i ? "," : "", l.anio, l.mes, l.dia, l.n[0], l.n[1], l.n[2], l.n[3], l.n[4], l.e[0], l.e[1]);
            s += b;
        }
    }
    if (forma == 2) s += "]\n";
    return s;
}

void Leer(benchmark::State& s, int forma) {
    const std::string& f = Fichero(forma);
    for (auto _ : s) {
        const double t0 = SegundosCpu();
        const LecturaHistorico l = LeerHistoricoTexto(f, 12);
        const double t1 = SegundosCpu();
        if (l.sorteos.size() != static_cast<std::size_t>(kLineas))
            s.SkipWithError(("draws read: " + std::to_string(l.sorteos.size())).c_str());
        s.counters["segundos"] = t1 - t0;
        s.counters["MiB"] = static_cast<double>(f.size()) / (1 << 20);
    }
    s.SetItemsProcessed(s.iterations() * kLineas);
}

}  // namespace

static void BM_LeerCsvOficialPorColumnas(benchmark::State& s) {
    Leer(s, 0);
}
static void BM_LeerTablaDeTexto(benchmark::State& s) {
    Leer(s, 1);
}
static void BM_LeerListaJson(benchmark::State& s) {
    Leer(s, 2);
}
BENCHMARK(BM_LeerCsvOficialPorColumnas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LeerTablaDeTexto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LeerListaJson)->Unit(benchmark::kMillisecond)->Iterations(3);
