#include "holes/reparacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/guarantees/sistema_al_azar.h"
#include "engine/holes/referencia_huecos.h"

using namespace orbimalla;

namespace {

using prueba::Parada;

// Checks a repaired system literally: the current rows come first unchanged, every added bet is
// one of the candidates, every scenario reaches J, and no added bet could be left out.
void ComprobarReparacion(const PeticionReparacion& p, const ResultadoReparacion& r) {
    const int k = p.nivel, J = p.minAciertos;
    const auto antes = referencia::Huecos(*p.escenarios, p.numEscenarios, k, *p.apuestas, p.numApuestas, J);
    EXPECT_EQ(r.huecosAntes, static_cast<int32_t>(antes.size()));
    ASSERT_EQ(r.fin, antes.empty() ? FinReparacion::SinHuecos : FinReparacion::Reparada);
    const int32_t R = p.numApuestas, A = r.anadidas.Filas();
    ASSERT_EQ(r.sistema.Filas(), R + A);
    EXPECT_EQ(r.apuestasDespues, R + A);
    EXPECT_EQ(r.huecosDespues, 0);
    EXPECT_EQ(r.despues.escenarios, p.numEscenarios);
    for (int32_t f = 1; f <= R; ++f)
        for (int c = 1; c <= p.apuestas->Columnas(); ++c) ASSERT_EQ(r.sistema(f, c), (*p.apuestas)(f, c));
    for (int32_t i = 1; i <= A; ++i) {
        const uint8_t* b = r.anadidas.Fila(i);
        bool es_candidato = false;
        for (int32_t c = 1; c <= p.numCandidatos && !es_candidato; ++c)
            es_candidato = std::equal(b, b + 5, p.candidatos->Fila(c));
        EXPECT_TRUE(es_candidato) << "added bet " << i;
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(r.sistema(R + i, c), b[c - 1]);
        EXPECT_EQ(r.sistema(R + i, 6), 0);
    }
    EXPECT_TRUE(referencia::Huecos(*p.escenarios, p.numEscenarios, k, r.sistema, R + A, J).empty());
    // Every added bet is the only one closing some hole (the guarantee engine, itself checked
    // against the literal loop, judges the systems with one bet left out).
    for (int32_t quitada = 1; quitada <= A; ++quitada) {
        TablaApuestas sin(R + A - 1, 7);
        int32_t d = 1;
        for (int32_t f = 1; f <= R + A; ++f)
            if (f != R + quitada) std::copy(r.sistema.Fila(f), r.sistema.Fila(f) + 7, sin.Fila(d++));
        std::vector<uint8_t> mejores;
        ResultadoGarantias t;
        ASSERT_TRUE(
            EvaluarGarantias(*p.escenarios, p.numEscenarios, k, sin, R + A - 1, SinProgreso(), t, &mejores));
        EXPECT_TRUE(std::any_of(mejores.begin(), mejores.end(), [J](uint8_t m) { return m < J; }))
            << "added bet " << quitada << " is not needed";
    }
}

TEST(Reparacion, UnSistemaConHuecosConocidos) {
    EstadoPrograma e;
    prueba::Base(e, {3, 7, 11, 19, 24, 33, 40, 47});
    TablaApuestas esc;
    GenerarEscenarios(e, SistemaGarantias::Total, 5, esc);  // 56 draws of the 8 numbers
    TablaApuestas apuestas(2, 7);
    const uint8_t a[2][7] = {{3, 7, 11, 19, 24, 2, 5}, {3, 7, 33, 40, 47, 2, 5}};
    for (int f = 0; f < 2; ++f) std::copy(a[f], a[f] + 7, apuestas.Fila(f + 1));
    PeticionReparacion p{&esc, esc.Filas(), 5, &apuestas, 2, &esc, esc.Filas(), 4};
    const ResultadoReparacion r = RepararSistema(p, SinProgreso());
    ASSERT_EQ(r.fin, FinReparacion::Reparada) << TextoFinReparacion(r, kIngles);
    EXPECT_GT(r.huecosAntes, 0);
    EXPECT_EQ(r.apuestasAntes, 2);
    EXPECT_EQ(r.antes.filas[5].escenarios + r.antes.filas[4].escenarios, 56 - r.huecosAntes);
    EXPECT_EQ(r.despues.filas[5].escenarios + r.despues.filas[4].escenarios, 56);
    ComprobarReparacion(p, r);
}

// The optimiser, with the current bets fixed, closes the same holes with fewer added bets than
// the greedy cover, and the result passes the same literal checks.
TEST(Reparacion, ElOptimizadorAnadeMenosQueLaVoraz) {
    EstadoPrograma e;
    prueba::Base(e, {2, 5, 9, 12, 17, 21, 26, 30, 33, 38, 41, 45, 49});
    TablaApuestas esc;
    GenerarEscenarios(e, SistemaGarantias::Total, 5, esc);  // 1,287 draws of the 13 numbers
    TablaApuestas apuestas(2, 7);
    const uint8_t a[2][7] = {{2, 5, 9, 12, 17, 1, 2}, {21, 26, 30, 33, 38, 1, 2}};
    for (int f = 0; f < 2; ++f) std::copy(a[f], a[f] + 7, apuestas.Fila(f + 1));
    PeticionReparacion p{&esc, esc.Filas(), 5, &apuestas, 2, &esc, esc.Filas(), 3};
    p.hilos = 1;
    p.semilla = 3;
    const ResultadoReparacion r = RepararSistema(p, SinProgreso());
    ASSERT_EQ(r.fin, FinReparacion::Reparada) << TextoFinReparacion(r, kIngles);
    EXPECT_TRUE(r.optimizada);
    EXPECT_LT(r.anadidas.Filas(), r.anadidasSinOptimizar);
    ComprobarReparacion(p, r);

    // Without the optimiser the greedy's own result is what comes out.
    p.optimizar = false;
    const ResultadoReparacion voraz = RepararSistema(p, SinProgreso());
    EXPECT_FALSE(voraz.optimizada);
    EXPECT_EQ(voraz.anadidas.Filas(), r.anadidasSinOptimizar);
    ComprobarReparacion(p, voraz);
}

TEST(Reparacion, SistemasAlAzarQuedanSinHuecos) {
    std::mt19937 g(404);
    for (int caso = 0; caso < 8; ++caso) {
        const EstadoPrograma e = prueba::SistemaAlAzar(g);
        TablaApuestas cinco;
        GenerarEscenarios(e, SistemaGarantias::Total, 5, cinco);
        for (const int k : {2, 3, 5}) {
            TablaApuestas esc;
            GenerarEscenarios(e, SistemaGarantias::Total, k, esc);
            for (int J = 1; J <= k; ++J) {
                SCOPED_TRACE(testing::Message() << "case " << caso << " k " << k << " J " << J);
                PeticionReparacion p{&esc,   esc.Filas(),   k, &e.TablaReducidas, e.TablaReducidas.Filas(),
                                     &cinco, cinco.Filas(), J};
                ComprobarReparacion(p, RepararSistema(p, SinProgreso()));
            }
        }
        // The conditioned set is repaired with its own bets.
        TablaApuestas cond;
        GenerarEscenarios(e, SistemaGarantias::Condicionado, 5, cond);
        PeticionReparacion p{&cond, cond.Filas(), 5, &e.TablaReducidas, e.TablaReducidas.Filas(),
                             &cond, cond.Filas(), 3};
        ComprobarReparacion(p, RepararSistema(p, SinProgreso()));
        if (HasFailure()) return;
    }
}

// A scenario holding only two numbers never reaches three matches: nothing is offered.
TEST(Reparacion, HuecosQueNingunCandidatoCierra) {
    TablaApuestas esc(2, 5), apuestas(1, 7);
    const uint8_t s[2][5] = {{1, 2, 3, 4, 5}, {10, 20, kRelleno, kRelleno, kRelleno}};
    for (int f = 0; f < 2; ++f) std::copy(s[f], s[f] + 5, esc.Fila(f + 1));
    const uint8_t a[] = {30, 31, 32, 33, 34, 1, 2};
    std::copy(a, a + 7, apuestas.Fila(1));
    PeticionReparacion p{&esc, 2, 5, &apuestas, 1, &esc, 2, 3};
    const ResultadoReparacion r = RepararSistema(p, SinProgreso());
    EXPECT_EQ(r.fin, FinReparacion::Imposible);
    EXPECT_EQ(r.huecosAntes, 2);
    EXPECT_EQ(r.huecosDespues, 1);
    EXPECT_TRUE(r.sistema.Vacia());
    EXPECT_EQ(TextoFinReparacion(r, kIngles), "No available ticket closes 1 holes");
}

// A stop before the cover is complete, or a budget spent before it, offers nothing; a stop while
// the optimiser shrinks a complete cover offers that cover.
TEST(Reparacion, ParadaYPlazo) {
    EstadoPrograma e;
    std::vector<int> veinte;
    for (int x = 1; x <= 20; ++x) veinte.push_back(x * 2);
    prueba::Base(e, veinte);
    TablaApuestas esc;
    GenerarEscenarios(e, SistemaGarantias::Total, 5, esc);
    TablaApuestas una(1, 7);
    for (int c = 1; c <= 5; ++c) una(1, c) = static_cast<uint8_t>(2 * c);
    PeticionReparacion p{&esc, esc.Filas(), 5, &una, 1, &esc, esc.Filas(), 3};
    p.movimientosSinMejora = 2000;

    // A stop while the optimiser runs (it asks on a clock, so it is reached by the phase it
    // announces rather than by counting questions).
    class EnLaOptimizacion : public Progreso {
      public:
        void Fase(const std::string& t) override {
            optimizando = optimizando || t == "Optimising the added tickets";
        }
        bool Detener() override { return optimizando; }
        bool optimizando = false;
    } tras_la_voraz;
    p.Idioma = kIngles;
    const ResultadoReparacion enOptimizacion = RepararSistema(p, tras_la_voraz);
    EXPECT_TRUE(tras_la_voraz.optimizando);
    EXPECT_GT(enOptimizacion.anadidasSinOptimizar, 1);  // the optimiser had work to do
    // The cover found before the search is kept, checked like any other, and said to be stopped.
    EXPECT_TRUE(enOptimizacion.detenidaAlOptimizar);
    ComprobarReparacion(p, enOptimizacion);
    EXPECT_EQ(enOptimizacion.anadidas.Filas(), enOptimizacion.anadidasSinOptimizar);
    EXPECT_EQ(TextoFinReparacion(enOptimizacion, kIngles),
              "Optimisation stopped: the checked cover found before it is offered");

    // Without the optimiser every question comes at a fixed point, so they can be counted.
    p.optimizar = false;
    Parada nunca(1 << 30);
    const ResultadoReparacion bien = RepararSistema(p, nunca);
    ASSERT_EQ(bien.fin, FinReparacion::Reparada);
    EXPECT_EQ(bien.huecosDespues, 0);
    const int preguntas = nunca.preguntas;
    ASSERT_GT(preguntas, 120);

    // Stopped at every stage: the first table (51 questions), the search, the final check.
    for (int tras : {0, 30, 60, preguntas - 5, preguntas - 1}) {
        Parada parada(tras);
        const ResultadoReparacion r = RepararSistema(p, parada);
        SCOPED_TRACE(tras);
        EXPECT_EQ(r.fin, FinReparacion::Detenida);
        EXPECT_TRUE(r.sistema.Vacia());
        EXPECT_FALSE(TextoFinReparacion(r, kEspanol).empty());
    }
    p.optimizar = true;
    p.segundos = 1e-9;
    const ResultadoReparacion r = RepararSistema(p, SinProgreso());
    EXPECT_EQ(r.fin, FinReparacion::SinTiempo);
    EXPECT_TRUE(r.sistema.Vacia());
}

}  // namespace
