#include "odds/rendimiento.h"

#include <gtest/gtest.h>

#include "odds/informe_probabilidades.h"

namespace orbimalla {
namespace {

// The counts of one bet under the 12-star rule: the single-ticket counts of every tier.
ResultadoProbabilidades UnaApuestaDoceEstrellas() {
    ResultadoProbabilidades r;
    r.apuestas = 1;
    r.estrellas = 12;
    r.totalSorteos = 139838160;
    for (int i = 0; i < kCategoriasRendimiento; ++i)
        r.ganadoras[static_cast<std::size_t>(i)] = r.mejores[static_cast<std::size_t>(i)] =
            SorteosDeUnaApuesta(i, 12);
    return r;
}

TEST(Rendimiento, ReadsPrizeAmounts) {
    const std::pair<const char*, std::optional<int64_t>> casos[] = {
        {"60075606.72", 6007560672},
        {"4,33", 433},
        {" 7.7 ", 770},
        {"0", 0},
        {"0.00", 0},
        {"12", 1200},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"1.234,5", std::nullopt},
        {"4.333", std::nullopt},
        {"1e6", std::nullopt},
        {"1000000001", std::nullopt},
        {"1000000000", kPremioMaximoCentimos},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(LeerImportePremio(texto), esperado) << texto;
}

TEST(Rendimiento, PrizeTablesGoThroughTextAndFiles) {
    const TablaPremios def = PremiosPorDefecto();
    const LecturaPremios ida = LeerTablaPremios(TextoTablaPremios(def), TablaPremios{}, kIngles);
    ASSERT_TRUE(ida.ok) << ida.mensaje;
    EXPECT_EQ(ida.premios, def);

    // A file naming some tiers, with comments, blank lines, CR LF, "=", ";" and a decimal comma.
    const LecturaPremios parcial = LeerTablaPremios(
        "\xEF\xBB\xBF# mis premios\r\n\r\n5+2 = 17000000\r\n2+0;3,90\r\n  4+0\t50\r\n", def, kEspanol);
    ASSERT_TRUE(parcial.ok) << parcial.mensaje;
    EXPECT_EQ(parcial.premios.centimos[0], 1700000000);
    EXPECT_EQ(parcial.premios.centimos[12], 390);
    EXPECT_EQ(parcial.premios.centimos[6], 5000);
    EXPECT_EQ(parcial.premios.centimos[1], def.centimos[1]);

    const std::pair<const char*, int> malos[] = {
        {"5+2 10\n6+0 3\n", 2}, {"5+2\n", 1}, {"\n\n2+1 -3\n", 3}, {"2 + 0 4\n", 1}};
    for (const auto& [texto, linea] : malos) {
        const LecturaPremios l = LeerTablaPremios(texto, def, kIngles);
        EXPECT_FALSE(l.ok) << texto;
        EXPECT_EQ(l.linea, linea) << texto;
        EXPECT_NE(l.mensaje.find("Line " + std::to_string(linea)), std::string::npos) << l.mensaje;
    }
}

// One bet at the published average prizes and 2.50 a bet: the prizes of the thirteen tiers weighed
// by their published odds, worked out by hand, give back about 1.01 of the 2.50 paid.
TEST(Rendimiento, OneBetReturnsWhatThePublishedOddsAndPrizesGive) {
    const ResultadoProbabilidades r = UnaApuestaDoceEstrellas();
    const Rendimiento x = CalcularRendimiento(r, PremiosPorDefecto(), 250);
    EXPECT_EQ(x.costeCentimos, 250);
    EXPECT_NEAR(x.esperado, 1.0136, 0.001);
    EXPECT_NEAR(x.premioEsperado[0], 60075606.72 / 139838160, 1e-9);
    EXPECT_NEAR(x.esperadoSinBote, x.esperado - x.premioEsperado[0], 1e-12);
    EXPECT_NEAR(x.porcentaje, 100 * x.esperado / 2.5, 1e-9);
    EXPECT_LT(x.porcentaje, 100.0);

    // Ten bets: ten times the expected prizes, ten times the cost, the same percentage.
    ResultadoProbabilidades diez = r;
    diez.apuestas = 10;
    for (auto& g : diez.ganadoras) g *= 10;
    const Rendimiento y = CalcularRendimiento(diez, PremiosPorDefecto(), 250);
    EXPECT_EQ(y.costeCentimos, 2500);
    EXPECT_NEAR(y.esperado, 10 * x.esperado, 1e-9);
    EXPECT_NEAR(y.porcentajeSinBote, x.porcentajeSinBote, 1e-9);

    // No bets: no cost, and no percentage of nothing.
    const Rendimiento nada = CalcularRendimiento(ResultadoProbabilidades{}, PremiosPorDefecto(), 250);
    EXPECT_EQ(nada.costeCentimos, 0);
    EXPECT_EQ(nada.porcentaje, 0.0);
}

TEST(Rendimiento, ReportTextsInBothLanguages) {
    const ResultadoProbabilidades r = UnaApuestaDoceEstrellas();
    const Rendimiento x = CalcularRendimiento(r, PremiosPorDefecto(), 250);
    const std::string es = TextoInformeProbabilidades(r, x, kEspanol, SeparadoresEspana());
    for (const char* parte :
         {"PROBABILIDADES Y RENDIMIENTO", "Sorteos posibles: 139.838.160", "1 entre 139.838.160",
          "1 entre 21,90", "Cualquier premio: 1 entre 12,97", "Coste por sorteo: 2,50",
          "Rendimiento esperado por sorteo: 1,01 (40,", "Sin el bote: 0,58"})
        EXPECT_NE(es.find(parte), std::string::npos) << parte << "\n" << es;
    const std::string en = TextoInformeProbabilidades(r, x, kIngles, Separadores{",", "."});
    for (const char* parte : {"ODDS AND RETURN", "Possible draws: 139,838,160", "1 in 6,991,908",
                              "Any prize: 1 in 12.97 (10,778,691 draws of", "Expected return per draw: 1.01",
                              "Without the jackpot: 0.58"})
        EXPECT_NE(en.find(parte), std::string::npos) << parte << "\n" << en;
    EXPECT_EQ(TextoUnoEntre(10, 0, kIngles, SeparadoresC()), "-");
}

}  // namespace
}  // namespace orbimalla
