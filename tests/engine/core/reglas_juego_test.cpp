// The game rules: reading a price, formatting it, and putting new rules in force.
#include <gtest/gtest.h>

#include "core/estado_programa.h"
#include "core/formato.h"
#include "core/reglas_juego.h"

namespace orbimalla {
namespace {

TEST(LeerPrecioApuesta, AceptaPuntoOComaYHastaDosDecimales) {
    struct Caso {
        const char* texto;
        std::optional<int64_t> centimos;
    };
    for (const Caso& c :
         {Caso{"2.50", 250}, Caso{"2,5", 250}, Caso{" 3 ", 300}, Caso{"0.01", 1}, Caso{",75", 75},
          Caso{"1000", 100000}, Caso{"1000.01", std::nullopt}, Caso{"0", std::nullopt},
          Caso{"0,00", std::nullopt}, Caso{"", std::nullopt}, Caso{"2.505", std::nullopt},
          Caso{"-2", std::nullopt}, Caso{"2.5.0", std::nullopt}, Caso{"1.000,50", std::nullopt},
          Caso{"2e2", std::nullopt}, Caso{".", std::nullopt}, Caso{"99999999999999999999", std::nullopt}})
        EXPECT_EQ(LeerPrecioApuesta(c.texto), c.centimos) << c.texto;
}

TEST(FormatoPrecio, SieteApuestasADosCincuentaYPorDefecto) {
    EXPECT_EQ(FormatoPrecio(7, SeparadoresC(), 250), "17.50 Euros");
    EXPECT_EQ(FormatoPrecio(7, SeparadoresEspana(), 250), "17,50 Euros");
    EXPECT_EQ(FormatoPrecio(7, SeparadoresC()), "14.00 Euros");
    // The largest system: every combination times every pair of twelve stars, at the highest
    // price, still exact to the cent (the pattern groups no thousands).
    EXPECT_EQ(FormatoPrecio(int64_t{kMaximoCombinaciones} * 66, SeparadoresEspana(), 99999),
              "139836761618,40 Euros");
    EXPECT_EQ(FormatoPrecioApuesta(250, SeparadoresEspana()), "2,50");
    EXPECT_EQ(FormatoPrecioApuesta(100005, SeparadoresEspana()), "1.000,05");
    EXPECT_DOUBLE_EQ((ReglasJuego{12, 250}).Coste(7), 17.5);
}

TEST(ReglasJuego, TextoYPorDefecto) {
    EXPECT_TRUE(ReglasJuego{}.PorDefecto());
    EXPECT_FALSE((ReglasJuego{12, 200}).PorDefecto());
    EXPECT_FALSE((ReglasJuego{11, 250}).PorDefecto());
    EXPECT_EQ((ReglasJuego{11, 200}).ParesPosibles(), 55);
    EXPECT_EQ((ReglasJuego{12, 200}).ParesPosibles(), 66);
    EXPECT_EQ(TextoReglas({12, 250}, kEspanol, SeparadoresEspana()), "Estrellas 1-12, 2,50 por apuesta");
    EXPECT_EQ(TextoReglas({12, 250}, kIngles, SeparadoresC()), "Stars 1-12, 2.50 per bet");
}

TEST(CambiarReglas, VuelveAOnceDesmarcandoLaDoceYSeNiegaDuranteUnCalculo) {
    EstadoPrograma e;
    ASSERT_TRUE(CambiarReglas(e, {12, 250}));
    e.base.MarcarEstrella(3, true);
    e.base.MarcarEstrella(12, true);
    e.CombinacionGanadora = {1, 2, 3, 4, 5, 11, 12};
    e.BaseGuardada = true;

    e.Calculando = true;
    EXPECT_FALSE(CambiarReglas(e, {11, 200}));
    EXPECT_EQ(e.reglas, (ReglasJuego{12, 250}));
    EXPECT_TRUE(e.base.Estrella(12));
    e.Calculando = false;

    for (const ReglasJuego& mala : {ReglasJuego{10, 200}, ReglasJuego{13, 200}, ReglasJuego{12, 0},
                                    ReglasJuego{12, kPrecioMaximoCentimos + 1}})
        EXPECT_FALSE(CambiarReglas(e, mala)) << mala.Estrellas << " " << mala.precioCentimos;
    EXPECT_TRUE(e.BaseGuardada);

    ASSERT_TRUE(CambiarReglas(e, {11, 200}));
    EXPECT_FALSE(e.base.Estrella(12));
    EXPECT_TRUE(e.base.Estrella(3));
    EXPECT_EQ(e.base.ContarEstrellas(), 1);
    EXPECT_EQ(e.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 11, 0}));
    EXPECT_FALSE(e.BaseGuardada);
}

}  // namespace
}  // namespace orbimalla
