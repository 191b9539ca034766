// The analysis with twelve stars: twelve counts, 66 possible pairs, the report's fourth row.
#include <gtest/gtest.h>

#include "analysis/analisis.h"

namespace orbimalla {
namespace {

TEST(AnalisisReglas, DoceEstrellasFrenteAOnce) {
    TablaApuestas t(3, 7);
    const std::array<std::array<uint8_t, 7>, 3> filas{
        {{1, 2, 3, 4, 5, 11, 12}, {1, 2, 3, 4, 6, 1, 12}, {1, 2, 3, 4, 7, 1, 2}}};
    for (int32_t f = 1; f <= 3; ++f)
        for (int c = 1; c <= 7; ++c)
            t(f, c) = filas[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(c - 1)];

    const FrecuenciasAnalisis once = ContarFrecuencias(t, 3);
    EXPECT_EQ(once.Estrellas[11], 0);  // not a star under 11
    EXPECT_EQ(once.Estrellas[10], 1);
    const FrecuenciasAnalisis doce = ContarFrecuencias(t, 3, 12);
    EXPECT_EQ(doce.Estrellas[11], 2);
    EXPECT_EQ(doce.Estrellas[0], 2);

    EXPECT_EQ(TextoParejas(ContarParejas(t, 3)), "01. 01 - 02: 1\r\n");
    EXPECT_EQ(TextoParejas(ContarParejas(t, 3, 12), 12),
              "01. 01 - 02: 1\r\n02. 01 - 12: 1\r\n03. 11 - 12: 1\r\n");

    // Every one of the 66 pairs of twelve stars is counted and listed.
    TablaApuestas todas(66, 7);
    int32_t f = 0;
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b) {
            ++f;
            for (int c = 1; c <= 5; ++c) todas(f, c) = static_cast<uint8_t>(c);
            todas(f, 6) = static_cast<uint8_t>(a), todas(f, 7) = static_cast<uint8_t>(b);
        }
    const std::string lista = TextoParejas(ContarParejas(todas, 66, 12), 12);
    EXPECT_NE(lista.find("66. 11 - 12: 1\r\n"), std::string::npos);
    EXPECT_EQ(lista.find("67."), std::string::npos);
    EXPECT_NE(TextoParejas(ContarParejas(todas, 66)).find("55. 10 - 11: 1\r\n"), std::string::npos);

    // The report: the star 12 closes the fourth star line, only under 12 stars.
    const std::string informe = TextoInformeAnalisis(doce, false, kEspanol, SeparadoresC());
    EXPECT_NE(informe.find(" 4 --         8 --         12 2         \r\n"), std::string::npos) << informe;
    EXPECT_NE(
        TextoInformeAnalisis(once, false, kEspanol, SeparadoresC()).find(" 4 --         8 --        \r\n"),
        std::string::npos);
}

}  // namespace
}  // namespace orbimalla
