// The engine against the literal passes on random settings, random base selections and random
// initial tables: the same rows marked, the same count for every filter.
#include <gtest/gtest.h>

#include <set>

#include "sistemas_prueba.h"

using namespace orbimalla;
using namespace orbimalla::prueba;

namespace {

// A random base of n numbers; the full system when it is small, else a random subset of its rows
// in table order (as an import delivers them), with a few rows already marked on entry.
EstadoPrograma SistemaAlAzar(GeneradorConfig& gen, int n) {
    std::vector<int> base;
    ConjuntoNumeros s = gen.NumerosAlAzar(n);
    for (int x = 1; x <= 50; ++x)
        if (s.Contiene(x)) base.push_back(x);
    EstadoPrograma e = SistemaCompleto(base);
    if (e.NumApuestasIniciales > 6000) {
        std::set<int32_t> filas;
        const int cuantas = gen.Entre(2000, 6000);
        while (static_cast<int>(filas.size()) < cuantas) filas.insert(gen.Entre(1, e.NumApuestasIniciales));
        TablaApuestas t(cuantas, 5);
        int32_t destino = 1;
        for (int32_t f : filas) {
            for (int j = 1; j <= 5; ++j) t(destino, j) = e.TablaIniciales(f, j);
            ++destino;
        }
        e.TablaIniciales = std::move(t);
        e.NumApuestasIniciales = cuantas;
        e.marcas.Crear(cuantas);
    }
    if (gen.Si(0.2))
        for (int k = 0; k < e.NumApuestasIniciales / 50; ++k)
            e.marcas[gen.Entre(1, e.NumApuestasIniciales)] = 1;
    return e;
}

}  // namespace

TEST(FiltrarApuestasEquivalencia, IgualQueLosPasosLiteralesEnAjustesAlAzar) {
    GeneradorConfig gen(20261212);
    int con_supervivientes = 0;
    int con_eliminadas = 0;
    for (int caso = 0; caso < 300; ++caso) {
        const int n = gen.Si(0.5) ? gen.Entre(5, 16) : gen.Entre(17, 50);
        EstadoPrograma motor = SistemaAlAzar(gen, n);
        const ConfigFiltros config = gen.Siguiente();
        const FiltrosActivados activados = gen.Activados(gen.Si(0.5) ? 0.3 : 0.7);

        EstadoPrograma literal;
        literal.numerosBaseDatos = motor.numerosBaseDatos;
        literal.TablaIniciales = motor.TablaIniciales;
        literal.marcas.Crear(motor.NumApuestasIniciales);
        for (int32_t b = 1; b <= motor.NumApuestasIniciales; ++b) literal.marcas[b] = motor.marcas[b];

        motor.EliminadasPorFiltro.fill(-7);  // stale values from an earlier run
        const int32_t total = FiltrarApuestas(motor, config, activados, SinProgreso());
        const auto cuentas = FiltrarReferencia(literal, config, activados);

        SCOPED_TRACE("caso " + std::to_string(caso) + ", n = " + std::to_string(n));
        ASSERT_EQ(Marcas(motor), Marcas(literal));
        for (int i = 0; i < kNumFiltros; ++i)
            ASSERT_EQ(motor.EliminadasPorFiltro[i], cuentas[i]) << "filtro " << i;
        int32_t suma = 0;
        for (int32_t x : cuentas) suma += x;
        ASSERT_EQ(total, suma);
        con_eliminadas += total > 0;
        con_supervivientes += suma < motor.NumApuestasIniciales;
    }
    // The random settings must neither keep nor reject everything most of the time.
    EXPECT_GT(con_eliminadas, 200);
    EXPECT_GT(con_supervivientes, 150);
}

// Every filter on its own over one mid-sized system, so that a fault in one pass cannot hide
// behind an earlier pass that already rejected the same rows.
TEST(FiltrarApuestasEquivalencia, CadaFiltroSoloIgualQueSuPasoLiteral) {
    GeneradorConfig gen(7);
    EstadoPrograma base =
        SistemaCompleto({1, 2, 5, 9, 10, 14, 19, 20, 24, 25, 26, 29, 30, 33, 38, 39, 40, 41, 44, 47, 49, 50});
    for (int caso = 0; caso < 40; ++caso) {
        const ConfigFiltros config = gen.Siguiente();
        for (int filtro = 0; filtro < kNumFiltros; ++filtro) {
            EstadoPrograma motor;
            motor.numerosBaseDatos = base.numerosBaseDatos;
            motor.TablaIniciales = base.TablaIniciales;
            motor.marcas.Crear(base.TablaIniciales.Filas());
            EstadoPrograma literal;
            literal.numerosBaseDatos = base.numerosBaseDatos;
            literal.TablaIniciales = base.TablaIniciales;
            literal.marcas.Crear(base.TablaIniciales.Filas());
            FiltrarApuestas(motor, config, Solo({filtro}), SinProgreso());
            const auto cuentas = FiltrarReferencia(literal, config, Solo({filtro}));
            SCOPED_TRACE("caso " + std::to_string(caso) + ", filtro " + std::to_string(filtro));
            ASSERT_EQ(motor.EliminadasPorFiltro[filtro], cuentas[filtro]);
            ASSERT_EQ(Marcas(motor), Marcas(literal));
        }
    }
}
