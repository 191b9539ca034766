#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

#include "core/combinatoria.h"
#include "core/estado_programa.h"
#include "engine/guarantees/referencia_garantias.h"
#include "engine/guarantees/sistema_al_azar.h"
#include "guarantees/garantias.h"

using namespace orbimalla;

namespace orbimalla {
// Readable failures: the rows and percentages instead of the object's bytes.
void PrintTo(const ResultadoGarantias& r, std::ostream* os) {
    *os << "k=" << r.nivel << " T=" << r.escenarios << (r.completo ? "" : " (incomplete)");
    for (int nivel = 5; nivel >= 0; --nivel) {
        *os << " | " << nivel << ": " << r.filas[nivel].escenarios << " " << r.porcentajes[nivel] << "%";
        for (int j = nivel; j >= 0; --j)
            *os << " " << r.filas[nivel].minimo[j] << "-" << r.filas[nivel].maximo[j];
    }
}
}  // namespace orbimalla

namespace {

using prueba::Base;
using prueba::Parada;
using prueba::SistemaAlAzar;

void ComoLaReferencia(const EstadoPrograma& e, SistemaGarantias s, int k) {
    TablaApuestas escenarios;
    ResultadoGarantias rapido, literal;
    ASSERT_TRUE(CalcularGarantias(e, s, k, SinProgreso(), rapido, escenarios));
    ASSERT_TRUE(referencia::EvaluarGarantias(escenarios, escenarios.Filas(),
                                             s == SistemaGarantias::Total ? k : 5, e.TablaReducidas,
                                             e.TablaReducidas.Filas(), SinProgreso(), literal));
    EXPECT_EQ(rapido, literal) << "sistema " << static_cast<int>(s) << " k " << k;
}

}  // namespace

TEST(Garantias, RapidoIgualQueElRecorridoLiteralEnSistemasAlAzar) {
    std::mt19937 g(20241212);
    for (int caso = 0; caso < 25; ++caso) {
        const EstadoPrograma e = SistemaAlAzar(g);
        for (int k = 1; k <= 5; ++k) ComoLaReferencia(e, SistemaGarantias::Total, k);
        ComoLaReferencia(e, SistemaGarantias::Importado, 5);
        ComoLaReferencia(e, SistemaGarantias::Condicionado, 5);
        if (HasFailure()) return;
    }
}

// Past 100,000 bets the subsets are counted once per distinct combination: same table.
TEST(Garantias, RapidoIgualQueElLiteralConMuchasApuestas) {
    std::mt19937 g(77);
    EstadoPrograma e = SistemaAlAzar(g);
    const EstadoPrograma pocas = SistemaAlAzar(g);
    Base(e, {4, 9, 13, 27, 33, 38, 50});
    const int32_t r = 100500;
    e.TablaReducidas.Redimensionar(r, 7);
    for (int32_t f = 1; f <= r; ++f) {
        const uint8_t* origen = pocas.TablaReducidas.Fila(1 + f % pocas.TablaReducidas.Filas());
        std::copy(origen, origen + 7, e.TablaReducidas.Fila(f));
        if (f % 3 == 0) e.TablaReducidas(f, 1 + f % 5) = e.NumeroBase(1 + f % 7);
        if (f % 5 == 0) std::sort(e.TablaReducidas.Fila(f), e.TablaReducidas.Fila(f) + 5);
    }
    for (int k = 1; k <= 5; ++k) ComoLaReferencia(e, SistemaGarantias::Total, k);
    ComoLaReferencia(e, SistemaGarantias::Importado, 5);
}

TEST(Garantias, ResetYFilasDeUnaEvaluacion) {
    ResultadoGarantias r;
    r.filas[3].escenarios = 4;
    r.completo = true;
    r.Reiniciar(2);
    for (const auto& f : r.filas) {
        EXPECT_EQ(f.escenarios, 0);
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(f.minimo[j], 9999999);
            EXPECT_EQ(f.maximo[j], 0);
        }
    }
    EXPECT_EQ(r.nivel, 2);
    EXPECT_FALSE(r.completo);
}

// Level 1: a scenario is one base number; it reaches row 1 when some bet holds it.
TEST(Garantias, NivelUnoCuentaLosNumerosCubiertos) {
    EstadoPrograma e;
    Base(e, {3, 8, 15, 22, 41, 44});
    e.TablaReducidas.Redimensionar(2, 7);
    const uint8_t a[] = {3, 8, 15, 22, 41, 1, 2}, b[] = {3, 8, 15, 30, 41, 1, 2};
    std::copy(a, a + 7, e.TablaReducidas.Fila(1));
    std::copy(b, b + 7, e.TablaReducidas.Fila(2));
    TablaApuestas esc;
    ResultadoGarantias r;
    ASSERT_TRUE(CalcularGarantias(e, SistemaGarantias::Total, 1, SinProgreso(), r, esc));
    EXPECT_EQ(r.escenarios, 6);
    EXPECT_EQ(r.filas[1].escenarios, 5);  // 3, 8, 15, 41 in both bets; 22 in one
    EXPECT_EQ(r.filas[1].minimo[1], 1);
    EXPECT_EQ(r.filas[1].maximo[1], 2);
    EXPECT_EQ(r.filas[1].minimo[0], 0);
    EXPECT_EQ(r.filas[1].maximo[0], 1);
    EXPECT_EQ(r.filas[0].escenarios, 1);  // 44
    EXPECT_EQ(r.filas[0].minimo[0], 2);
    for (int nivel = 2; nivel <= 5; ++nivel) EXPECT_EQ(r.filas[nivel].escenarios, 0);
    EXPECT_DOUBLE_EQ(r.porcentajes[1], 500.0 / 6);
    EXPECT_DOUBLE_EQ(r.porcentajes[0], 100.0);
}

TEST(Garantias, ElSistemaTotalEnteroDaUnaApuestaDeCincoPorEscenario) {
    EstadoPrograma e;
    Base(e, {2, 9, 17, 23, 31, 40, 48});
    TablaApuestas total;
    GenerarCombinaciones(7, 5, 5, total);
    e.TablaReducidas.Redimensionar(total.Filas(), 7);
    for (int f = 1; f <= total.Filas(); ++f) e.PosicionesANumeros(total.Fila(f), e.TablaReducidas.Fila(f));
    TablaApuestas esc;
    ResultadoGarantias r;
    ASSERT_TRUE(CalcularGarantias(e, SistemaGarantias::Total, 5, SinProgreso(), r, esc));
    EXPECT_EQ(r.filas[5].escenarios, 21);
    EXPECT_EQ(r.filas[5].minimo[5], 1);
    EXPECT_EQ(r.filas[5].maximo[5], 1);
    EXPECT_EQ(r.filas[5].minimo[4], 10);  // 5 ways to keep four, times 2 outsiders
    EXPECT_EQ(r.filas[5].maximo[3], 10);
    EXPECT_EQ(r.filas[5].maximo[2], 0);
    for (int nivel = 0; nivel <= 5; ++nivel) EXPECT_DOUBLE_EQ(r.porcentajes[nivel], 100.0);
}

TEST(Garantias, SinApuestasNingunEscenarioSeClasifica) {
    EstadoPrograma e;
    Base(e, {1, 2, 3, 4, 5, 6});
    e.TablaReducidas.Redimensionar(0, 7);
    TablaApuestas esc;
    ResultadoGarantias r;
    ASSERT_TRUE(CalcularGarantias(e, SistemaGarantias::Total, 5, SinProgreso(), r, esc));
    EXPECT_EQ(r.escenarios, 6);
    for (int nivel = 0; nivel <= 5; ++nivel) {
        EXPECT_EQ(r.filas[nivel].escenarios, 0);
        EXPECT_EQ(r.porcentajes[nivel], 0.0);
    }
    // No scenarios at all: the percentages stay 0 instead of dividing by zero.
    e.NumApuestasImportadas = 0;
    ASSERT_TRUE(CalcularGarantias(e, SistemaGarantias::Importado, 5, SinProgreso(), r, esc));
    EXPECT_EQ(r.escenarios, 0);
    EXPECT_EQ(r.porcentajes[0], 0.0);
    EXPECT_TRUE(r.completo);
}

// After an ASCII import the conditioned counter may exceed the rows of the table, and the base
// may have fewer numbers than the table's positions: only the table's rows are read, and a
// position beyond the base matches nothing.
TEST(Garantias, CondicionadasNuncaMasAllaDeLaTabla) {
    EstadoPrograma e;
    Base(e, {1, 2, 3, 4, 5, 6, 7, 8});
    GenerarCombinaciones(8, 5, 5, e.TablaCondicionadas);  // 56 rows of positions up to 8
    e.NumApuestasCondicionadas = 5000;
    Base(e, {10, 20, 30, 40, 45, 50});  // the import replaced the base with 6 numbers
    e.TablaReducidas.Redimensionar(1, 7);
    const uint8_t a[] = {10, 20, 30, 40, 45, 3, 4};
    std::copy(a, a + 7, e.TablaReducidas.Fila(1));
    TablaApuestas esc;
    GenerarEscenarios(e, SistemaGarantias::Condicionado, 5, esc);
    ASSERT_EQ(esc.Filas(), 56);
    EXPECT_EQ(esc(56, 3), 50);  // (4,5,6,7,8): positions 7 and 8 are gone
    EXPECT_EQ(esc(56, 4), kRelleno);
    EXPECT_EQ(esc(56, 5), kRelleno);
    ComoLaReferencia(e, SistemaGarantias::Condicionado, 5);
    ResultadoGarantias r;
    ASSERT_TRUE(CalcularGarantias(e, SistemaGarantias::Condicionado, 5, SinProgreso(), r, esc));
    EXPECT_EQ(r.escenarios, 56);
    EXPECT_DOUBLE_EQ(r.porcentajes[0], 100.0);

    e.NumApuestasCondicionadas = 10;  // a smaller counter is honoured
    GenerarEscenarios(e, SistemaGarantias::Condicionado, 5, esc);
    EXPECT_EQ(esc.Filas(), 10);
    EXPECT_EQ(CuentaEscenarios(e, SistemaGarantias::Condicionado), 10);
}

TEST(Garantias, LaParadaTerminaSinResultado) {
    std::mt19937 g(5);
    EstadoPrograma e = SistemaAlAzar(g);
    Base(e, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    TablaApuestas esc;
    ResultadoGarantias r;
    // C(20,5) = 15504 scenarios: the question comes at scenario 300, 600, ...
    Parada tras_tres(3);
    EXPECT_FALSE(CalcularGarantias(e, SistemaGarantias::Total, 5, tras_tres, r, esc));
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(tras_tres.preguntas, 4);
    Parada nunca(1 << 30);
    EXPECT_TRUE(CalcularGarantias(e, SistemaGarantias::Total, 5, nunca, r, esc));
    EXPECT_EQ(nunca.preguntas, 15504 / 300);
    EXPECT_TRUE(r.completo);

    // With many bets the count of bets listens too (every 1300 bets).
    e.TablaReducidas.Redimensionar(5200, 7);
    for (int f = 1; f <= 5200; ++f)
        for (int c = 1; c <= 5; ++c) e.TablaReducidas(f, c) = static_cast<uint8_t>(c);
    Parada al_momento(0);
    EXPECT_FALSE(CalcularGarantias(e, SistemaGarantias::Total, 1, al_momento, r, esc));
    EXPECT_EQ(al_momento.preguntas, 1);
}

TEST(Garantias, CuentasDeLosTitulos) {
    EstadoPrograma e;
    Base(e, {1, 2, 3, 4, 5, 6, 7});
    e.NumApuestasImportadas = 12;
    e.NumApuestasCondicionadas = 9;
    EXPECT_EQ(CuentaEscenarios(e, SistemaGarantias::Total), 21);
    EXPECT_EQ(CuentaEscenarios(e, SistemaGarantias::Total, 2), 21);
    EXPECT_EQ(CuentaEscenarios(e, SistemaGarantias::Total, 1), 7);
    EXPECT_EQ(CuentaEscenarios(e, SistemaGarantias::Importado), 12);
    EXPECT_EQ(CuentaEscenarios(e, SistemaGarantias::Condicionado), 9);
}
