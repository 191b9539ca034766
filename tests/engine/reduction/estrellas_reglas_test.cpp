// Star pairs and multipliers under both star pools.
#include <gtest/gtest.h>

#include "reduction/estrellas.h"

namespace orbimalla {
namespace {

// Marks the stars 1 to hasta, so a count equal to the pool marks the whole pool and a smaller one
// leaves out the highest stars.
CombinacionBase Todas(int hasta) {
    CombinacionBase b;
    for (int s = 1; s <= hasta; ++s) b.MarcarEstrella(s, true);
    return b;
}

// Eleven stars make 11 * 10 / 2 = 55 pairs and twelve make 66. Under kEstrellas1n1 eleven stars
// give 5 pairs when the pool is 11, but 6 when it is 12, because the odd star is then paired too.
TEST(EstrellasReglas, TodasLasParejasYTamanoDelSistemaFinal) {
    struct Caso {
        int pool;
        int marcadas;
        int16_t tipo;
        int pares;
    };
    for (const Caso& c :
         {Caso{11, 11, kEstrellas2n, 55}, Caso{12, 12, kEstrellas2n, 66}, Caso{12, 11, kEstrellas2n, 55},
          Caso{11, 11, kEstrellas1n1, 5}, Caso{12, 12, kEstrellas1n1, 6}, Caso{12, 11, kEstrellas1n1, 6},
          Caso{12, 12, kEstrellasSecuential, 66}}) {
        SCOPED_TRACE(testing::Message()
                     << "pool " << c.pool << ", " << c.marcadas << " marked, type " << c.tipo);
        const auto pares = GenerarParesEstrellas(Todas(c.marcadas), c.tipo, c.pool);
        EXPECT_EQ(static_cast<int>(pares.size()), c.pares);
        // The sequential type spreads its pairs over the existing rows, so its multiplier is not
        // the number of pairs and stays out of the comparison.
        const int multiplicador = MultiplicadorEstrellas(ModoBase::DesdeCero, c.marcadas, c.tipo, c.pool);
        if (c.tipo != kEstrellasSecuential) {
            EXPECT_EQ(multiplicador, c.pares);
        }
        // Every marked star is in some pair of "1 (n-1)", but for the one an odd whole pool leaves out.
        if (c.tipo == kEstrellas1n1) {
            CombinacionBase vistas;
            for (const auto& p : pares) vistas.MarcarEstrella(p[0], true), vistas.MarcarEstrella(p[1], true);
            EXPECT_EQ(vistas.ContarEstrellas(),
                      c.marcadas == c.pool && c.pool % 2 == 1 ? c.marcadas - 1 : c.marcadas);
        }

        // The final system: every reduced combination with every pair.
        EstadoPrograma e;
        // AplicarEstrellas takes no pool argument, so the pool reaches it through the state.
        ASSERT_TRUE(CambiarReglas(e, {c.pool, kPrecioApuestaCentimos}));
        e.base = Todas(c.marcadas);
        e.TablaReducidas.Redimensionar(3, 7);
        for (int32_t r = 1; r <= 3; ++r)
            for (int k = 1; k <= 5; ++k) e.TablaReducidas(r, k) = static_cast<uint8_t>(r + k);
        e.numApuestasReducidas = 3;
        AplicarEstrellas(e, c.tipo);
        EXPECT_EQ(e.NumParesEstrellas, c.pares);
        // With 55 pairs the 3 rows become 165; the sequential type keeps 3.
        EXPECT_EQ(e.TablaReducidas.Filas(), c.tipo == kEstrellasSecuential ? 3 : 3 * c.pares);
        const TotalesApuestas t =
            ActualizarTotales(ModoBase::DesdeCero, c.marcadas, c.tipo, 10, 5, 3, c.pool);
        EXPECT_EQ(t.reducidas, c.tipo == kEstrellasSecuential ? 3 : 3 * c.pares);
    }
    // The last pair of all twelve is (11, 12).
    const auto doce = GenerarParesEstrellas(Todas(12), kEstrellas2n, 12);
    EXPECT_EQ(doce.back(), (ParEstrellas{11, 12}));
}

}  // namespace
}  // namespace orbimalla
