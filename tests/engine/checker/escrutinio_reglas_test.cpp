// The checker under both star pools: a winning star 12, the random pick and the cost line.
#include <gtest/gtest.h>

#include <set>

#include "checker/escrutinio.h"

namespace orbimalla {
namespace {

// The star pool is an argument of both the check and the selection, and leaving it out means 11
// stars. Both calls need the same pool, or star 12 drops out of the selection.
TEST(EscrutinioReglas, EstrellaDoceGanadora) {
    const CombinacionGanadoraT ganadora{3, 17, 22, 41, 48, 5, 12};
    // Under 11 stars the twelfth is no star: the combination cannot be checked.
    EXPECT_FALSE(CombinacionUsable(ganadora));
    EXPECT_FALSE(SeleccionDeCombinacion(ganadora).Estrella(12));
    ASSERT_TRUE(CombinacionUsable(ganadora, 12));
    const CombinacionBase s = SeleccionDeCombinacion(ganadora, 12);
    EXPECT_TRUE(s.Estrella(12));
    EXPECT_EQ(LeerCombinacionGanadora(s), ganadora);

    TablaApuestas t(3, 7);
    const std::array<std::array<uint8_t, 7>, 3> filas{{{3, 17, 22, 41, 48, 5, 12},   // 5 + 2
                                                       {3, 17, 22, 41, 48, 11, 12},  // 5 + 1
                                                       {1, 2, 3, 4, 5, 1, 2}}};      // 1 + 0
    for (int32_t f = 1; f <= 3; ++f)
        for (int c = 1; c <= 7; ++c)
            t(f, c) = filas[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(c - 1)];
    // Escrutar takes no pool size, yet star 12 still counts as a match. In row 3 just the number 3
    // wins, and the stars 1 and 2 miss.
    const ResultadoEscrutinio r = Escrutar(t, 3, ganadora);
    EXPECT_EQ(r.contadores[static_cast<std::size_t>(IndiceCategoria(5, 2))], 1);
    EXPECT_EQ(r.contadores[static_cast<std::size_t>(IndiceCategoria(5, 1))], 1);
    EXPECT_EQ(r.contadores[static_cast<std::size_t>(IndiceCategoria(1, 0))], 1);
}

TEST(EscrutinioReglas, CosteDeSieteApuestas) {
    ResultadoEscrutinio r;
    r.apuestas = 7;
    const std::string dos = TextoPremios(r, kEspanol, SeparadoresEspana());
    EXPECT_NE(dos.find("Importe : 14,00\r\n"), std::string::npos);
    // The last argument is the price of one bet in cents, 200 when left out: 7 x 250 = 1750 prints
    // as 17,50. The separators choose the decimal mark, the language the label.
    EXPECT_NE(TextoPremios(r, kEspanol, SeparadoresEspana(), 250).find("Importe : 17,50\r\n"),
              std::string::npos);
    EXPECT_NE(TextoPremios(r, kIngles, SeparadoresC(), 250).find("Prize : 17.50\r\n"), std::string::npos);
}

TEST(EscrutinioReglas, ElSorteoDeEstrellasRecorreElPool) {
    for (int pool : {11, 12}) {
        Aleatorio a;
        a.Sembrar(12345);
        std::set<int> vistas;
        for (int i = 0; i < 2000; ++i) {
            const auto e = SorteoEstrellas(a, pool);
            ASSERT_LT(e[0], e[1]);
            ASSERT_GE(e[0], 1);
            ASSERT_LE(e[1], pool);
            vistas.insert(e[0]), vistas.insert(e[1]);
        }
        // The bounds are asserted on each draw, so a set as large as the pool means each star from
        // 1 to the pool came up.
        EXPECT_EQ(static_cast<int>(vistas.size()), pool);
    }
}

}  // namespace
}  // namespace orbimalla
