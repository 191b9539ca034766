// Star pairs, their attachment to the reduced combinations and the multipliers.
#include <gtest/gtest.h>

#include "reduction/estrellas.h"

namespace orbimalla {
namespace {

CombinacionBase Estrellas(std::initializer_list<int> estrellas) {
    CombinacionBase b;
    for (int s : estrellas) b.MarcarEstrella(s, true);
    return b;
}

// R reduced combinations (numbers r, r+1, ..., r+4 in row r) and the given stars.
EstadoPrograma Reducidas(int32_t R, std::initializer_list<int> estrellas) {
    // Columns 6 and 7 stay unset for AplicarEstrellas to fill, and numApuestasReducidas has to be
    // set as well, since a resized table alone does not say how many bets it holds.
    EstadoPrograma e;
    e.base = Estrellas(estrellas);
    e.TablaReducidas.Redimensionar(R, 7);
    for (int32_t r = 1; r <= R; ++r)
        for (int c = 1; c <= 5; ++c) e.TablaReducidas(r, c) = static_cast<uint8_t>(r + c - 1);
    e.numApuestasReducidas = R;
    return e;
}

TEST(GenerarParesEstrellas, PorTipo) {
    using P = std::vector<ParEstrellas>;
    // With an odd count the last star goes with the first one, the larger in front: 2, 5, 9 gives
    // (2, 5) and then (9, 2).
    EXPECT_EQ(GenerarParesEstrellas(Estrellas({2, 5, 9}), kEstrellas1n1), (P{{2, 5}, {9, 2}}));
    EXPECT_EQ(GenerarParesEstrellas(Estrellas({1, 3, 4, 8}), kEstrellas1n1), (P{{1, 3}, {4, 8}}));
    // The whole pool of eleven is the exception: star 11 gets no pair instead of wrapping round to
    // star 1.
    EXPECT_EQ(GenerarParesEstrellas(Estrellas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), kEstrellas1n1),
              (P{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}));
    EXPECT_EQ(GenerarParesEstrellas(Estrellas({2, 5, 9}), kEstrellas2n), (P{{2, 5}, {2, 9}, {5, 9}}));
    // The sequential type has the same list as kEstrellas2n; the two differ only in how the pairs
    // are handed out to the rows.
    EXPECT_EQ(GenerarParesEstrellas(Estrellas({2, 5, 9}), kEstrellasSecuential), (P{{2, 5}, {2, 9}, {5, 9}}));
    EXPECT_EQ(GenerarParesEstrellas(Estrellas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), kEstrellas2n).size(),
              55u);
    // An unknown type gives an empty list.
    EXPECT_TRUE(GenerarParesEstrellas(Estrellas({2, 5, 9}), -1).empty());
}

// Two stars form a single pair, so whether a type multiplies the rows or shares out the pairs, the
// result is the same 4 rows, each ending in 3, 7.
TEST(AplicarEstrellas, DosEstrellasUnaParejaPorCombinacion) {
    for (int16_t tipo : {kEstrellas2n, kEstrellas1n1, kEstrellasRandom, kEstrellasSecuential}) {
        EstadoPrograma e = Reducidas(4, {3, 7});
        AplicarEstrellas(e, tipo);
        ASSERT_EQ(e.TablaReducidas.Filas(), 4) << tipo;
        EXPECT_EQ(e.NumParesEstrellas, 1);
        for (int32_t r = 1; r <= 4; ++r) {
            EXPECT_EQ(e.TablaReducidas(r, 1), r);
            EXPECT_EQ(e.TablaReducidas(r, 6), 3);
            EXPECT_EQ(e.TablaReducidas(r, 7), 7);
        }
    }
}

// The rows are repeated in blocks, one block for each pair: rows 1 to 3 carry (2, 5), and rows 4
// to 6 repeat the same combinations with (9, 2).
TEST(AplicarEstrellas, ParejaAParejaConLaMayorPrimeroEnLaImpar) {
    EstadoPrograma e = Reducidas(3, {2, 5, 9});
    AplicarEstrellas(e, kEstrellas1n1);
    ASSERT_EQ(e.TablaReducidas.Filas(), 6);
    // Each entry holds the first number of the row and then its columns 6 and 7.
    const uint8_t esperado[6][3] = {{1, 2, 5}, {2, 2, 5}, {3, 2, 5}, {1, 9, 2}, {2, 9, 2}, {3, 9, 2}};
    for (int32_t r = 1; r <= 6; ++r) {
        EXPECT_EQ(e.TablaReducidas(r, 1), esperado[r - 1][0]) << r;
        EXPECT_EQ(e.TablaReducidas(r, 6), esperado[r - 1][1]) << r;
        EXPECT_EQ(e.TablaReducidas(r, 7), esperado[r - 1][2]) << r;
    }
}

// With 10 combinations, combination r with the p-th pair lands in row (p - 1) * 10 + r, so the
// last of the 55 pairs ends at 54 * 10 + 10 = 550.
TEST(AplicarEstrellas, OnceEstrellas) {
    EstadoPrograma e = Reducidas(10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    AplicarEstrellas(e, kEstrellas2n);
    ASSERT_EQ(e.TablaReducidas.Filas(), 550);
    EXPECT_EQ(e.TablaReducidas(10, 6), 1);  // rows 1..10 with pair (1,2)
    EXPECT_EQ(e.TablaReducidas(10, 7), 2);
    EXPECT_EQ(e.TablaReducidas(11, 1), 1);  // then again row 1 with pair (1,3)
    EXPECT_EQ(e.TablaReducidas(11, 7), 3);
    EXPECT_EQ(e.TablaReducidas(550, 6), 10);
    EXPECT_EQ(e.TablaReducidas(550, 7), 11);

    EstadoPrograma f = Reducidas(10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    AplicarEstrellas(f, kEstrellas1n1);
    ASSERT_EQ(f.TablaReducidas.Filas(), 50);
    for (int32_t r = 1; r <= 50; ++r) EXPECT_NE(f.TablaReducidas(r, 7), 11);
}

// Five stars make 10 pairs and row r takes pair (r - 1) % 10, counted from 0. Rows 11 and 12
// therefore start the list again with (1, 2) and (1, 3), and no row is added.
TEST(AplicarEstrellas, SecuencialRepartePorTurno) {
    EstadoPrograma e = Reducidas(12, {1, 2, 3, 4, 5});
    AplicarEstrellas(e, kEstrellasSecuential);
    ASSERT_EQ(e.TablaReducidas.Filas(), 12);
    const auto pares = GenerarParesEstrellas(e.base, kEstrellasSecuential);
    for (int32_t r = 1; r <= 12; ++r) {
        const auto& p = pares[static_cast<std::size_t>((r - 1) % 10)];
        EXPECT_EQ(e.TablaReducidas(r, 6), p[0]) << r;
        EXPECT_EQ(e.TablaReducidas(r, 7), p[1]) << r;
    }
}

TEST(AplicarEstrellas, RandomDaUnaParejaElegidaPorFila) {
    EstadoPrograma e = Reducidas(200, {1, 4, 6, 11});
    Aleatorio g;
    // The fixed seed makes the draws repeatable, which the check that each pair turns up depends
    // on.
    g.Sembrar(5);
    AplicarEstrellas(e, kEstrellasRandom, g);
    ASSERT_EQ(e.TablaReducidas.Filas(), 200);
    const auto pares = GenerarParesEstrellas(e.base, kEstrellasRandom);
    std::vector<int> usados(pares.size());
    for (int32_t r = 1; r <= 200; ++r) {
        EXPECT_EQ(e.TablaReducidas(r, 1), r);
        const ParEstrellas p{e.TablaReducidas(r, 6), e.TablaReducidas(r, 7)};
        const auto it = std::find(pares.begin(), pares.end(), p);
        // This must stop the test before the subtraction below, since the end iterator would give
        // an index past usados.
        ASSERT_NE(it, pares.end());
        ++usados[static_cast<std::size_t>(it - pares.begin())];
    }
    for (int u : usados) EXPECT_GT(u, 0);  // 200 draws among 6 pairs reach them all
}

// The count of reduced bets, not the size of the table, decides whether there is work to do. The
// number of pairs is stored even so: three stars give 3.
TEST(AplicarEstrellas, SinCombinacionesNoTocaLaTabla) {
    EstadoPrograma e = Reducidas(3, {1, 2, 3});
    e.numApuestasReducidas = 0;
    AplicarEstrellas(e, kEstrellas2n);
    EXPECT_EQ(e.TablaReducidas.Filas(), 3);
    EXPECT_EQ(e.NumParesEstrellas, 3);
}

// From scratch, fewer than two stars give 0 because no pair exists, while the random and
// sequential types give 1 from two stars on. A base read from a file gives 1 whatever its stars.
// Nine stars under kEstrellas1n1 need 5 pairs, one star being used twice.
TEST(MultiplicadorEstrellas, PorTipoYNumeroDeEstrellas) {
    struct {
        ModoBase modo;
        int S;
        int16_t tipo;
        int32_t M;
    } casos[] = {
        {ModoBase::DesdeCero, 2, kEstrellas2n, 1},         {ModoBase::DesdeCero, 2, kEstrellas1n1, 1},
        {ModoBase::DesdeCero, 3, kEstrellas1n1, 2},        {ModoBase::DesdeCero, 4, kEstrellas1n1, 2},
        {ModoBase::DesdeCero, 9, kEstrellas1n1, 5},        {ModoBase::DesdeCero, 11, kEstrellas1n1, 5},
        {ModoBase::DesdeCero, 11, kEstrellas2n, 55},       {ModoBase::DesdeCero, 5, kEstrellasRandom, 1},
        {ModoBase::DesdeCero, 5, kEstrellasSecuential, 1}, {ModoBase::DesdeCero, 1, kEstrellas2n, 0},
        {ModoBase::DesdeCero, 0, kEstrellasRandom, 0},     {ModoBase::DesdeFichero, 1, kEstrellas2n, 1},
        {ModoBase::DesdeFichero, 6, kEstrellas2n, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MultiplicadorEstrellas(c.modo, c.S, c.tipo), c.M) << c.S << " " << c.tipo;
    // Each total is its count times the multiplier: 2118760 * 55 = 116531800, 1000 * 55 = 55000
    // and 10 * 55 = 550.
    const TotalesApuestas t = ActualizarTotales(ModoBase::DesdeCero, 11, kEstrellas2n, 2118760, 1000, 10);
    EXPECT_EQ(t.multiplicador, 55);
    EXPECT_EQ(t.iniciales, 116531800);
    EXPECT_EQ(t.condicionadas, 55000);
    EXPECT_EQ(t.reducidas, 550);
    // A single star has multiplier 0, which brings all three totals to zero although there are 100
    // initial bets.
    const TotalesApuestas u = ActualizarTotales(ModoBase::DesdeCero, 1, kEstrellas2n, 100, 100, 0);
    EXPECT_EQ(u.iniciales + u.condicionadas + u.reducidas, 0);
}

}  // namespace
}  // namespace orbimalla
