// The checks a filter dialog runs before it closes: which message each setting earns, and for
// which interval, range or group, so that every front end reports the same first fault.
#include "filters/comprobaciones_filtros.h"

#include <gtest/gtest.h>

#include "core/constantes.h"

using namespace orbimalla;

namespace {

// An empty text box. It differs from 0, which in the sums marks an unused limit, while a blank is
// a fault of its own.
constexpr ValorCajaTexto kBlanco = std::nullopt;

// One setting of the six sum intervals. The expected value is the message number and the interval
// counted from 1; {} means that the dialog may close.
struct CasoSumas {
    const char* nombre;
    std::array<ValorCajaTexto, 6> minimos;
    std::array<ValorCajaTexto, 6> maximos;
    ErrorCierre esperado;
};

TEST(ComprobacionesFiltros, SumasDanElPrimerFalloEnOrden) {
    const CasoSumas casos[] = {
        {"sin usar", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {}},
        {"limites exactos", {15, 0, 0, 0, 0, 0}, {240, 0, 0, 0, 0, 0}, {}},
        {"minimo igual al maximo", {0, 0, 100, 0, 0, 0}, {0, 0, 100, 0, 0, 0}, {}},
        {"minimo bajo 15", {14, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0}, {20, 1}},
        {"solo el maximo usado", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 100, 0, 0}, {20, 4}},
        {"maximo sobre 240", {0, 20, 0, 0, 0, 0}, {0, 241, 0, 0, 0, 0}, {21, 2}},
        {"maximo bajo el minimo", {0, 0, 0, 0, 0, 100}, {0, 0, 0, 0, 0, 99}, {22, 6}},
        {"blanco", {0, 0, kBlanco, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {23, 3}},
        {"blanco en el maximo", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, kBlanco}, {23, 6}},
        // Intervals are checked in order, so a later blank waits for an earlier fault.
        {"el primer intervalo manda", {14, kBlanco, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0}, {20, 1}},
        {"el minimo antes que el maximo", {10, 0, 0, 0, 0, 0}, {250, 0, 0, 0, 0, 0}, {20, 1}},
        {"maximo alto antes que invertido", {200, 0, 0, 0, 0, 0}, {250, 0, 0, 0, 0, 0}, {21, 1}},
    };
    for (const auto& c : casos) EXPECT_EQ(ComprobarSumas(c.minimos, c.maximos), c.esperado) << c.nombre;
}

// An equal minimum and maximum is a valid range of one value; only a maximum below its minimum
// earns 52.
TEST(ComprobacionesFiltros, RangosDeDistanciasBlancosAntesQueInvertidos) {
    struct Caso {
        const char* nombre;
        std::array<ValorCajaTexto, 5> minimos, maximos;
        ErrorCierre esperado;
    };
    const Caso casos[] = {
        {"correctos", {1, 1, 1, 1, 4}, {49, 49, 49, 49, 49}, {}},
        {"maximo en blanco antes que invertido", {1, 1, 1, 1, 4}, {49, kBlanco, 49, 49, 0}, {51, 2}},
        {"minimo en blanco antes que maximo", {1, 1, kBlanco, 1, 4}, {kBlanco, 49, 49, 49, 49}, {50, 3}},
        {"maximo en blanco", {1, 1, 1, 1, 4}, {49, 49, 49, kBlanco, 49}, {51, 4}},
        {"invertido", {1, 9, 1, 1, 4}, {49, 8, 49, 49, 49}, {52, 2}},
        {"igual no es invertido", {1, 9, 1, 1, 4}, {49, 9, 49, 49, 4}, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ComprobarRangosDistancias(c.minimos, c.maximos), c.esperado) << c.nombre;
    // Ranges are numbered from 1 to 5, and a number outside them gives an empty string, not a null
    // pointer.
    EXPECT_STREQ(NombreRangoDistancia(5, kEspanol), "(números del 1 al 5)");
    EXPECT_STREQ(NombreRangoDistancia(2, kIngles), "(numbers 2 and 3)");
    EXPECT_STREQ(NombreRangoDistancia(0, kIngles), "");
    EXPECT_STREQ(NombreRangoDistancia(6, kEspanol), "");
}

TEST(ComprobacionesFiltros, DistanciasOrdenadasTodasONingunaYAnchurasCrecientes) {
    struct Caso {
        std::array<int, 4> minimos, maximos;
        ErrorCierre esperado;
    };
    // Position 0 goes with 56, which concerns the four ranges together. With 57 it is the first
    // range narrower than the one before: widths 4, 5, 4 report range 3 and widths 4, 3 report
    // range 2. Equal widths pass.
    const Caso casos[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {}},      {{1, 1, 1, 1}, {5, 6, 6, 9}, {}},
        {{1, 0, 0, 0}, {5, 0, 0, 0}, {56, 0}}, {{1, 1, 1, 0}, {5, 6, 6, 0}, {56, 0}},
        {{1, 1, 1, 1}, {5, 6, 5, 9}, {57, 3}}, {{1, 2, 1, 1}, {5, 5, 5, 5}, {57, 2}},
    };
    for (const auto& c : casos) EXPECT_EQ(ComprobarDistanciasOrdenadas(c.minimos, c.maximos), c.esperado);
}

TEST(ComprobacionesFiltros, SumaDeTerminaciones) {
    EXPECT_EQ(ComprobarSumaTerminaciones(0, 45), ErrorCierre{});
    EXPECT_EQ(ComprobarSumaTerminaciones(7, 7), ErrorCierre{});
    // With both boxes blank the minimum is reported first. The parentheses keep the comma inside
    // the braces from splitting the macro's arguments.
    EXPECT_EQ(ComprobarSumaTerminaciones(kBlanco, kBlanco), (ErrorCierre{53, 0}));
    EXPECT_EQ(ComprobarSumaTerminaciones(3, kBlanco), (ErrorCierre{54, 0}));
    EXPECT_EQ(ComprobarSumaTerminaciones(8, 7), (ErrorCierre{55, 0}));
}

TEST(ComprobacionesFiltros, GruposConNumerosYAciertosAPares) {
    ConfigFiltros c;
    // An ErrorCierre tests as false when there is no fault, so an untouched configuration passes.
    EXPECT_FALSE(ComprobarGrupos(c));
    c.Grupos[0].Numeros.Poner(3, true);
    c.Grupos[0].Aciertos.Poner(1, true);
    EXPECT_FALSE(ComprobarGrupos(c));
    // Numbers without allowed counts earn 25. Index 119 is reported as group 120.
    c.Grupos[119].Numeros.Poner(50, true);
    EXPECT_EQ(ComprobarGrupos(c), (ErrorCierre{25, 120}));
    // An allowed count of 0 still makes the set non-empty, so group 41 now has counts but no
    // numbers. It comes before group 120 and takes its place in the report.
    c.Grupos[40].Aciertos.Poner(0, true);
    EXPECT_EQ(ComprobarGrupos(c), (ErrorCierre{26, 41}));
}

TEST(ComprobacionesFiltros, GruposRelacionadosYSuCompactacion) {
    ConfigFiltros c;
    EXPECT_FALSE(ComprobarGruposRelacionados(c));
    auto& g = c.GruposRelacionados[7];
    // One subgroup in any slot puts the group in use, and with no condition it earns 44.
    g.Subgrupos[3].Poner(10, true);
    EXPECT_EQ(ComprobarGruposRelacionados(c), (ErrorCierre{44, 8}));
    g.Condiciones[0].Poner(1, true);
    EXPECT_FALSE(ComprobarGruposRelacionados(c));
    // Two conditions now face a single subgroup, which earns 43: there may not be more conditions
    // than subgroups.
    g.Condiciones[2].Poner(2, true);
    EXPECT_EQ(ComprobarGruposRelacionados(c), (ErrorCierre{43, 8}));

    // Slots 1 and 3 are filled, so compaction must move them to 0 and 1 in the same order and
    // leave the rest empty.
    g.Subgrupos[1].Poner(20, true);
    CompactarSubgrupos(g);
    EXPECT_TRUE(g.Subgrupos[0].Contiene(20));
    EXPECT_TRUE(g.Subgrupos[1].Contiene(10));
    EXPECT_TRUE(g.Subgrupos[2].Vacio());
    EXPECT_TRUE(g.Subgrupos[3].Vacio());
    EXPECT_FALSE(g.Condiciones[0].Vacio());
    EXPECT_FALSE(g.Condiciones[2].Vacio()) << "the conditions stay where they were";
}

}  // namespace
