// Going on optimising a system later: never larger than the start, never short of its target, and a
// start that is not a system of the conditioned bets meeting the target is refused untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "calculation/calcular_combinacion.h"
#include "calculation/seguir_optimizando.h"
#include "engine/reduction/sistemas_prueba.h"
#include "optimization/comprobacion_cobertura.h"
#include "reduction/reducir.h"

namespace orbimalla {
namespace {

// Conditioned bets (numbers) sharing at least m numbers with one of the first R reduced
// combinations, counted by brute force.
int32_t Cubiertas(const EstadoPrograma& e, int m) {
    int32_t cubiertas = 0;
    for (int32_t t = 1; t <= e.TablaCondicionadas.Filas(); ++t) {
        bool cubierta = false;
        for (int32_t r = 1; r <= e.numApuestasReducidas && !cubierta; ++r) {
            int comunes = 0;
            for (int a = 1; a <= 5; ++a)
                for (int b = 1; b <= 5; ++b)
                    comunes += e.NumeroBase(e.TablaCondicionadas(t, a)) == e.TablaReducidas(r, b) ? 1 : 0;
            cubierta = comunes >= m;
        }
        cubiertas += cubierta ? 1 : 0;
    }
    return cubiertas;
}

// The conditioned system of `e` reduced by the greedy reduction, with its target recorded as a
// calculation records it.
void ReducirVoraz(EstadoPrograma& e, ConfigReduccion cfg) {
    cfg.ActivarCiclos = false;
    Reducir(e, cfg, SinObservadorReduccion());
    e.ObjetivoReducidas.tipo = cfg.Tipo;
    e.ObjetivoReducidas.numApuestas = cfg.ModoNuApuestas;
    e.ObjetivoReducidas.valor =
        static_cast<int32_t>(ValorTexto(cfg.ModoNuApuestas ? cfg.NuApuestas : cfg.Porcentaje));
}

bool Cumple(const EstadoPrograma& e, int32_t cubiertas) {
    const auto& o = e.ObjetivoReducidas;
    if (o.numApuestas) return e.numApuestasReducidas <= o.valor;
    return AlcanzaPorcentaje(cubiertas, e.TablaCondicionadas.Filas(), o.valor);
}

TEST(SeguirOptimizando, NuncaDevuelveMasApuestasNiIncumpleElObjetivo) {
    struct Caso {
        int n;
        double quedan;  // 1: the full system
        int16_t tipo;
        const char* porcentaje;
        const char* nuApuestas;  // non-null: the number-of-bets target
        uint64_t semilla;
    } casos[] = {
        {11, 1.0, 1, "100", nullptr, 1}, {12, 0.5, 1, "100", nullptr, 2}, {13, 1.0, 2, "100", nullptr, 3},
        {12, 1.0, 1, "90", nullptr, 4},  {14, 0.4, 2, "95", nullptr, 5},  {12, 1.0, 1, "100", "20", 6},
        {16, 0.3, 3, "100", nullptr, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " tipo " << c.tipo << " semilla " << c.semilla);
        EstadoPrograma e = c.quedan >= 1 ? prueba::SistemaCompleto(c.n)
                                         : prueba::SistemaAleatorio(c.n, c.quedan, false, c.semilla);
        ConfigReduccion cfg;
        cfg.Tipo = c.tipo;
        cfg.Porcentaje = c.porcentaje;
        if (c.nuApuestas != nullptr) {
            cfg.ModoNuApuestas = true;
            cfg.NuApuestas = c.nuApuestas;
        }
        ReducirVoraz(e, cfg);
        ASSERT_TRUE(PuedeSeguirOptimizando(e));
        const int m = 5 - c.tipo;
        // Three rounds in a row, each from the last one's result, as a player pressing the button.
        for (int ronda = 0; ronda < 3; ++ronda) {
            const int32_t antes = e.numApuestasReducidas;
            const int32_t cubiertasAntes = Cubiertas(e, m);
            OpcionesOptimizacion o;
            o.semilla = c.semilla * 10 + static_cast<uint64_t>(ronda);
            o.hilos = 2;
            o.movimientos = 2000;
            ObservadorOptimizacion obs;
            const ResultadoSeguirOptimizando r = SeguirOptimizando(e, 0, o, obs);
            ASSERT_EQ(r.error, "");
            EXPECT_EQ(r.optimizacion.inicial, antes);
            ASSERT_LE(r.optimizacion.apuestas.Filas(), antes);
            AplicarOptimizacion(e, r.optimizacion);
            const int32_t cubiertas = Cubiertas(e, m);
            EXPECT_LE(e.numApuestasReducidas, antes);
            EXPECT_TRUE(Cumple(e, cubiertas)) << cubiertas;
            if (c.nuApuestas != nullptr) {
                EXPECT_GE(cubiertas, cubiertasAntes);
            }
            if (!r.optimizacion.mejorado) {
                EXPECT_EQ(e.numApuestasReducidas, antes);
            }
        }
    }
}

TEST(SeguirOptimizando, RechazaUnInicioQueNoEsUnSistemaDelObjetivo) {
    auto preparar = [] {
        EstadoPrograma e = prueba::SistemaAleatorio(12, 0.5, false, 9);
        ConfigReduccion cfg;
        cfg.Tipo = 1;
        ReducirVoraz(e, cfg);
        return e;
    };
    const EstadoPrograma e = preparar();
    ASSERT_GT(e.numApuestasReducidas, 2);
    OpcionesOptimizacion o;
    o.hilos = 1;
    o.movimientos = 500;
    ObservadorOptimizacion obs;

    // One combination fewer leaves conditioned bets uncovered: refused, not grown back.
    EstadoPrograma corto = preparar();
    --corto.numApuestasReducidas;
    if (Cubiertas(corto, 4) < corto.TablaCondicionadas.Filas()) {
        const auto r = SeguirOptimizando(corto, 0, o, obs);
        EXPECT_NE(r.error.find("short of the target"), std::string::npos) << r.error;
        EXPECT_FALSE(r.optimizacion.mejorado);
    }

    // A combination the filters removed is not among the bets the system is made of.
    std::set<std::array<uint8_t, 5>> condicionadas;
    for (int32_t t = 1; t <= e.TablaCondicionadas.Filas(); ++t) {
        std::array<uint8_t, 5> v{};
        for (int k = 0; k < 5; ++k)
            v[static_cast<std::size_t>(k)] = e.NumeroBase(e.TablaCondicionadas(t, k + 1));
        condicionadas.insert(v);
    }
    EstadoPrograma fuera = preparar();
    std::array<uint8_t, 5> v{e.NumeroBase(1), e.NumeroBase(2), e.NumeroBase(3), e.NumeroBase(4),
                             e.NumeroBase(5)};
    for (int p = 6; condicionadas.count(v) != 0 && p <= 12; ++p) v[4] = e.NumeroBase(p);
    ASSERT_EQ(condicionadas.count(v), 0u);
    std::copy(v.begin(), v.end(), fuera.TablaReducidas.Fila(1));
    const auto r = SeguirOptimizando(fuera, 0, o, obs);
    EXPECT_NE(r.error.find("not conditioned combinations"), std::string::npos) << r.error;

    // No reduction behind the bets (or a repair changed them): nothing to go on with.
    EstadoPrograma sin = preparar();
    sin.ObjetivoReducidas = {};
    EXPECT_FALSE(PuedeSeguirOptimizando(sin));
    EXPECT_NE(SeguirOptimizando(sin, 0, o, obs).error, "");
}

// The calculation started from bets the caller brings (a bet file: numbers and stars, every
// combination once per star pair) instead of the greedy reduction's result.
TEST(SeguirOptimizando, CalcularDesdeApuestasDadas) {
    EstadoPrograma e;
    for (int x = 1; x <= 11; ++x) e.base.MarcarNumero(x, true);
    e.base.MarcarEstrella(1, true);
    e.base.MarcarEstrella(2, true);
    e.base.MarcarEstrella(3, true);
    ConfigFiltros f;
    ConfigReduccion r;
    r.Tipo = 1;
    r.Porcentaje = "100";
    r.ActivarCiclos = false;
    r.Estrellas = 0;  // "2 (n)": three pairs, every combination three times
    const ResultadoCalculo voraz = CalcularCombinacion(e, f, FiltrosActivados{}, r, SinObservadorCalculo());
    ASSERT_EQ(voraz.fin, FinCalculo::Completo);
    const TablaApuestas fichero = e.TablaReducidas;
    ASSERT_EQ(fichero.Filas(), 3 * voraz.reducidas);

    OpcionesOptimizacion o;
    o.hilos = 2;
    o.movimientos = 3000;
    o.inicio = &fichero;
    r.optimizar = true;
    r.segundosOptimizacion = 30;
    EstadoPrograma e2;
    e2.base = e.base;
    const ResultadoCalculo desde =
        CalcularCombinacion(e2, f, FiltrosActivados{}, r, SinObservadorCalculo(), o);
    ASSERT_EQ(desde.fin, FinCalculo::Completo) << desde.texto;
    EXPECT_EQ(desde.reducidasVoraz, voraz.reducidas);
    EXPECT_LE(desde.reducidas, voraz.reducidas);
    EXPECT_EQ(Cubiertas(e2, 4), e2.TablaCondicionadas.Filas());
    EXPECT_EQ(e2.TablaReducidas.Filas(), 3 * desde.reducidas);
    EXPECT_EQ(e2.ObjetivoReducidas.tipo, 1);

    // Half of the bets cover too little; without the optimiser there is nothing to start.
    TablaApuestas mitad(voraz.reducidas / 2, 7);
    std::copy(fichero.Fila(1), fichero.Fila(1) + 7 * mitad.Filas(), mitad.Fila(1));
    o.inicio = &mitad;
    EstadoPrograma e3;
    e3.base = e.base;
    ConfigReduccion r3 = r;
    const ResultadoCalculo corto =
        CalcularCombinacion(e3, f, FiltrosActivados{}, r3, SinObservadorCalculo(), o);
    EXPECT_EQ(corto.fin, FinCalculo::Error);
    EXPECT_NE(corto.texto.find("short of the target"), std::string::npos) << corto.texto;
    EXPECT_EQ(e3.numApuestasReducidas, 0);
    r3.optimizar = false;
    EXPECT_EQ(CalcularCombinacion(e3, f, FiltrosActivados{}, r3, SinObservadorCalculo(), o).fin,
              FinCalculo::Error);
}

}  // namespace
}  // namespace orbimalla
