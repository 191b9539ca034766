#include "odds/probabilidades.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "engine/odds/referencia_probabilidades.h"

namespace orbimalla {
namespace {

using Apuesta = std::array<int, 7>;

TablaApuestas Tabla(const std::vector<Apuesta>& apuestas) {
    TablaApuestas t(static_cast<int32_t>(apuestas.size()), 7);
    for (std::size_t f = 0; f < apuestas.size(); ++f)
        for (int c = 0; c < 7; ++c)
            t(static_cast<int32_t>(f + 1), c + 1) =
                static_cast<uint8_t>(apuestas[f][static_cast<std::size_t>(c)]);
    return t;
}

// Random bets of the pool; `pares` > 0 draws every star pair from that many pairs only, so that
// many bets share a pair. Repeated bets are allowed, as in a player's file.
std::vector<Apuesta> Aleatorias(std::mt19937& rng, int cuantas, int numerosPool, int estrellas, int pares) {
    std::vector<std::pair<int, int>> lista;
    for (int a = 1; a <= estrellas; ++a)
        for (int b = a + 1; b <= estrellas; ++b) lista.emplace_back(a, b);
    std::shuffle(lista.begin(), lista.end(), rng);
    if (pares > 0) lista.resize(static_cast<std::size_t>(pares));
    std::vector<Apuesta> v;
    for (int i = 0; i < cuantas; ++i) {
        std::vector<int> pool(static_cast<std::size_t>(numerosPool));
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), rng);
        auto [a, b] = lista[rng() % lista.size()];
        // Stars stored in either order: the bets of a file are not always sorted.
        if (rng() % 2) std::swap(a, b);
        v.push_back({pool[0], pool[1], pool[2], pool[3], pool[4], a, b});
    }
    return v;
}

TEST(Probabilidades, TiersAreTheGamesBestFirst) {
    const char* esperado[] = {"5+2", "5+1", "5+0", "4+2", "4+1", "3+2", "4+0",
                              "2+2", "3+1", "3+0", "1+2", "2+1", "2+0"};
    for (int i = 0; i < kCategoriasRendimiento; ++i) {
        const auto& c = kCategoriasRendimientoTabla[static_cast<std::size_t>(i)];
        EXPECT_STREQ(c.texto, esperado[i]);
        EXPECT_EQ(CategoriaDeAciertos(c.numeros, c.estrellas), i);
    }
    for (auto [n, s] : {std::pair{0, 0}, {0, 2}, {1, 1}, {1, 0}, {0, 1}})
        EXPECT_EQ(CategoriaDeAciertos(n, s), kCategoriasRendimiento) << n << "+" << s;
}

// Reduced number pools, where the literal count over every draw is instant, against the engine
// with one and with several threads: 11 and 12 stars, sets from one bet to hundreds, star pairs
// shared by many bets, repeated bets.
TEST(Probabilidades, EqualsTheLiteralCountOnReducedPools) {
    struct Caso {
        int numerosPool, estrellas, apuestas, pares;
    };
    const Caso casos[] = {
        {9, 12, 1, 0},   {10, 11, 2, 0},   {10, 12, 5, 1},   {11, 11, 12, 2}, {12, 12, 30, 0},
        {12, 11, 60, 3}, {13, 12, 150, 0}, {10, 12, 300, 4}, {14, 11, 40, 0},
    };
    std::mt19937 rng(29);
    for (const Caso& c : casos) {
        const auto v = Aleatorias(rng, c.apuestas, c.numerosPool, c.estrellas, c.pares);
        const TablaApuestas t = Tabla(v);
        const prueba::ConteoLiteral ref = prueba::ContarLiteral(t, t.Filas(), c.estrellas, c.numerosPool);
        for (int hilos : {1, 3}) {
            SCOPED_TRACE(testing::Message()
                         << "pool " << c.numerosPool << " stars " << c.estrellas << " bets " << c.apuestas
                         << " pairs " << c.pares << " threads " << hilos);
            const ResultadoProbabilidades r =
                CalcularProbabilidades(t, t.Filas(), c.estrellas, SinProgreso(), hilos, c.numerosPool);
            ASSERT_EQ(r.estado, ResultadoProbabilidades::Estado::Hecho);
            EXPECT_EQ(r.totalSorteos, ref.total);
            for (int i = 0; i < kCategoriasRendimiento; ++i) {
                EXPECT_EQ(r.mejores[static_cast<std::size_t>(i)], ref.mejores[static_cast<std::size_t>(i)])
                    << i;
                // The linear identity: winning bets over all draws, each bet at its own tier.
                EXPECT_EQ(r.ganadoras[static_cast<std::size_t>(i)],
                          ref.ganadoras[static_cast<std::size_t>(i)])
                    << i;
            }
            EXPECT_EQ(r.SinPremio(), ref.mejores[kCategoriasRendimiento]);
        }
    }
}

// One bet over the real game equals the published single-ticket odds of every tier ("1 in X",
// X rounded), and its counts are the single-ticket counts exactly.
TEST(Probabilidades, OneBetHasThePublishedOdds) {
    struct Caso {
        int estrellas;
        int64_t total;
        std::array<int64_t, kCategoriasRendimiento> unoEn;
        int64_t cualquieraUnoEn;
    };
    const Caso casos[] = {
        {12,
         139838160,
         {139838160, 6991908, 3107515, 621503, 31075, 14125, 13811, 985, 706, 314, 188, 49, 22},
         13},
        {11,
         116531800,
         {116531800, 6473989, 3236994, 517919, 28773, 11771, 14387, 821, 654, 327, 156, 46, 23},
         13},
    };
    const TablaApuestas t = Tabla({{7, 19, 23, 38, 44, 3, 9}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estrellas);
        const ResultadoProbabilidades r = CalcularProbabilidades(t, 1, c.estrellas);
        ASSERT_EQ(r.estado, ResultadoProbabilidades::Estado::Hecho);
        EXPECT_EQ(r.totalSorteos, c.total);
        for (int i = 0; i < kCategoriasRendimiento; ++i) {
            const auto u = static_cast<std::size_t>(i);
            EXPECT_EQ(r.mejores[u], SorteosDeUnaApuesta(i, c.estrellas)) << i;
            EXPECT_EQ(r.ganadoras[u], r.mejores[u]) << i;
            EXPECT_EQ(std::llround(static_cast<double>(r.totalSorteos) / static_cast<double>(r.mejores[u])),
                      c.unoEn[u])
                << kCategoriasRendimientoTabla[u].texto;
        }
        EXPECT_EQ(std::llround(static_cast<double>(r.totalSorteos) / static_cast<double>(r.ConPremio())),
                  c.cualquieraUnoEn);
    }
}

// Full size, several bets: the best tiers add up to every draw, the jackpot draws are one per
// different bet, and the expected winning bets are the bets times the single-ticket odds.
TEST(Probabilidades, FullSizeCountsHoldTogether) {
    // Two copies of one bet and a third with the same numbers and another pair.
    const TablaApuestas t = Tabla({{1, 2, 3, 4, 5, 1, 2}, {5, 4, 3, 2, 1, 2, 1}, {1, 2, 3, 4, 5, 3, 4}});
    const ResultadoProbabilidades r = CalcularProbabilidades(t, 3, 12);
    ASSERT_EQ(r.estado, ResultadoProbabilidades::Estado::Hecho);
    EXPECT_EQ(r.mejores[0], 2);  // two different bets: two jackpot draws
    // 5+1: the drawn pair holds one star of either pair held, but is neither pair.
    EXPECT_EQ(r.mejores[1], 2 * 10 + 2 * 10 - 2 * 2);
    for (int i = 0; i < kCategoriasRendimiento; ++i)
        EXPECT_EQ(r.ganadoras[static_cast<std::size_t>(i)], 3 * SorteosDeUnaApuesta(i, 12));
    EXPECT_EQ(r.ConPremio() + r.SinPremio(), r.totalSorteos);
    EXPECT_NEAR(r.GanadorasEsperadas(12), 3.0 * 6385500 / 139838160.0, 1e-15);
}

TEST(Probabilidades, AnEmptySetWinsNothing) {
    for (int estrellas : {11, 12}) {
        const ResultadoProbabilidades r = CalcularProbabilidades(TablaApuestas(), 0, estrellas);
        EXPECT_EQ(r.estado, ResultadoProbabilidades::Estado::Hecho);
        EXPECT_EQ(r.totalSorteos, estrellas == 12 ? 139838160 : 116531800);
        EXPECT_EQ(r.ConPremio(), 0);
        EXPECT_EQ(r.SinPremio(), r.totalSorteos);
        for (int64_t g : r.ganadoras) EXPECT_EQ(g, 0);
    }
}

TEST(Probabilidades, RefusesRowsThatAreNotBets) {
    const Apuesta buena{1, 2, 3, 4, 5, 1, 2};
    const Apuesta malas[] = {
        {0, 2, 3, 4, 5, 1, 2}, {1, 2, 3, 4, 51, 1, 2}, {1, 2, 3, 3, 5, 1, 2},
        {1, 2, 3, 4, 5, 0, 2}, {1, 2, 3, 4, 5, 1, 12}, {1, 2, 3, 4, 5, 7, 7},
    };
    for (const Apuesta& m : malas) {
        const TablaApuestas t = Tabla({buena, m, buena});
        const ResultadoProbabilidades r = CalcularProbabilidades(t, 3, 11);
        EXPECT_EQ(r.estado, ResultadoProbabilidades::Estado::ApuestaNoValida);
        EXPECT_EQ(r.filaNoValida, 2);
    }
    // Star 12 is a bet under the 12-star rule.
    EXPECT_EQ(CalcularProbabilidades(Tabla({{1, 2, 3, 4, 5, 1, 12}}), 1, 12, SinProgreso(), 1, 12).estado,
              ResultadoProbabilidades::Estado::Hecho);
}

TEST(Probabilidades, StopsWhenAsked) {
    struct Parar : Progreso {
        int avances = 0;
        void Avance(int) override { ++avances; }
        bool Detener() override { return avances > 3; }
    } parar;
    const ResultadoProbabilidades r = CalcularProbabilidades(Tabla({{1, 2, 3, 4, 5, 1, 2}}), 1, 12, parar, 2);
    EXPECT_EQ(r.estado, ResultadoProbabilidades::Estado::Detenido);
}

}  // namespace
}  // namespace orbimalla
