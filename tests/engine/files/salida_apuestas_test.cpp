/*
 * Pins the exact text of the bet output: the CSV export, the one-line form of a bet, the printed
 * header and the summary given after a calculation. Each test builds its input by hand, a table
 * through Sistema or a DatosImpresion field by field, and compares strings, so spacing, separators
 * and CRLF endings count. The tests share no state and can run in any order.
 */
#include "files/salida_apuestas.h"

#include <gtest/gtest.h>

namespace orbimalla {
namespace {

// Rows hold five numbers and then two stars. The table is addressed from 1 in both directions and
// the arrays from 0, hence c + 1 and a row counter that starts at 1.
TablaApuestas Sistema(std::initializer_list<std::array<uint8_t, 7>> filas) {
    TablaApuestas t(static_cast<int32_t>(filas.size()), 7);
    int32_t f = 1;
    for (const auto& a : filas) {
        for (int c = 0; c < 7; ++c) t(f, c + 1) = a[static_cast<std::size_t>(c)];
        ++f;
    }
    return t;
}

TEST(SalidaApuestas, CSVConCabeceraEnCadaIdiomaYUnaApuestaPorLinea) {
    const TablaApuestas t = Sistema({{3, 17, 22, 41, 48, 2, 9}, {1, 2, 3, 4, 50, 10, 11}});
    EXPECT_EQ(ApuestasComoCSV(t, kEspanol),
              "N1,N2,N3,N4,N5,E1,E2\r\n3,17,22,41,48,2,9\r\n1,2,3,4,50,10,11\r\n");
    // 22 is the 20 characters of the header plus its CRLF. A table with no rows must still give
    // that line.
    EXPECT_EQ(ApuestasComoCSV(t, kIngles).substr(0, 22), "N1,N2,N3,N4,N5,S1,S2\r\n");
    EXPECT_EQ(ApuestasComoCSV(TablaApuestas(0, 7), kIngles), "N1,N2,N3,N4,N5,S1,S2\r\n");
    EXPECT_EQ(TextoApuesta(t.Fila(2)), "01 02 03 04 50  10 11");
}

TEST(SalidaApuestas, CabeceraDiceBaseFiltrosYTotales) {
    DatosImpresion d;
    d.fecha = "13/12/2026";
    d.nombreBase = "mia.xml";
    for (int n : {4, 9, 50}) d.base.MarcarNumero(n, true);
    d.base.MarcarEstrella(2, true);
    d.base.MarcarEstrella(11, true);
    // Sums are switched on before tens, yet the header must name Decenas first: the list does not
    // follow the order of activation.
    d.activados[kSumas] = true;
    d.activados[kDecenas] = true;
    d.combinaciones = 617;
    // The cost follows the bets, not the combinations: 1234 bets at the default price give
    // 2468,00, or 2 euros each.
    d.apuestas = 1234;
    d.separadores = SeparadoresEspana();
    const std::vector<std::string> es = CabeceraImpresion(d, kEspanol);
    const std::vector<std::string> esperado{
        "ORBIMALLA - Apuestas del sistema",
        "Fecha: 13/12/2026",
        "Base: mia.xml",
        "Números: 4 9 50",
        "Estrellas: 2 11",
        "Filtros: Decenas, Sumas",
        "Combinaciones: 617   Apuestas: 1.234   Coste: 2468,00 Euros",
    };
    EXPECT_EQ(es, esperado);

    d.activados = {};
    d.desdeFichero = true;
    d.base = {};
    const std::vector<std::string> en = CabeceraImpresion(d, kIngles);
    EXPECT_EQ(en[2], "Base: mia.xml (from file)");
    EXPECT_EQ(en[3], "Numbers: -");
    EXPECT_EQ(en[5], "Filters: none");
    EXPECT_EQ(en[6], "Combinations: 617   Bets: 1.234   Cost: 2468,00 Euros");
}

// Under the twelve-star rule at another price, the printed base shows star 12 and the cost follows.
TEST(SalidaApuestas, CabeceraSigueLasReglasDelJuego) {
    DatosImpresion d;
    d.base.MarcarEstrella(2, true);
    d.base.MarcarEstrella(12, true);
    d.combinaciones = 7;
    d.apuestas = 7;
    d.precioCentimos = 250;
    d.separadores = SeparadoresEspana();
    const std::vector<std::string> es = CabeceraImpresion(d, kEspanol);
    EXPECT_EQ(es[4], "Estrellas: 2 12");
    EXPECT_EQ(es[6], "Combinaciones: 7   Apuestas: 7   Coste: 17,50 Euros");
}

// The end of a calculation: the optimiser's cut is said only when it happened, and the cost is
// that of every bet (combinations times star pairs) at the price in force.
TEST(SalidaApuestas, ResumenDelCalculo) {
    struct Caso {
        // A reduccion of 0 drops the covering part of the text. In the second case 144 bets x 250
        // cents give 360,00.
        int64_t reduccion, combinaciones, apuestas, precio;
        int16_t idioma;
        const char* esperado;
    };
    const Caso casos[] = {
        {27, 24, 144, 200, kEspanol,
         "Reducción: 27 \u2192 optimizada: 24   Combinaciones: 24   Apuestas: 144   Coste: 288,00 Euros"},
        {27, 24, 144, 250, kIngles,
         "Covering: 27 \u2192 optimised: 24   Combinations: 24   Bets: 144   Cost: 360,00 Euros"},
        {0, 1234, 1234, 200, kEspanol, "Combinaciones: 1.234   Apuestas: 1.234   Coste: 2468,00 Euros"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(
            ResumenCalculo(c.reduccion, c.combinaciones, c.apuestas, SeparadoresEspana(), c.idioma, c.precio),
            c.esperado);
}

}  // namespace
}  // namespace orbimalla
