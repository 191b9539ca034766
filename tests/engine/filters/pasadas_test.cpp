// What each filter measures on a bet and how it compares it with the settings. Every case runs
// against the engine and against the plain passes, so a fault in either shows up here and not
// only as a disagreement between the two.
#include <gtest/gtest.h>

#include <functional>

#include "sistemas_prueba.h"

using namespace orbimalla;
using namespace orbimalla::prueba;

namespace {

// The test parameter: which of the two implementations Filtrar calls.
enum class Impl { Motor, Literal };

// Gives each instance a readable suffix in place of an index. GoogleTest accepts only letters,
// digits and underscores here, and the names must be unique.
std::string Nombre(const testing::TestParamInfo<Impl>& i) {
    return i.param == Impl::Motor ? "Motor" : "Literal";
}

using Ajuste = std::function<void(ConfigFiltros&)>;

// Sobrevive turns an adjustment of the default settings into a one-bet run of Sobreviven, and
// Medida repeats that over a span of values. These and the whole-system count all go through
// Filtrar, the one place that looks at the parameter, so the tests themselves are the same for
// both implementations.
class Pasadas : public testing::TestWithParam<Impl> {
  protected:
    // Runs one filter over the given bets and returns which survived.
    std::vector<bool> Sobreviven(const std::vector<Apuesta5>& apuestas, int filtro, const ConfigFiltros& c) {
        // A new state for each run, so marks from an earlier run cannot hide a result. Solo leaves
        // the other filters off.
        EstadoPrograma e = SistemaConApuestas(apuestas);
        Filtrar(e, c, Solo({filtro}));
        std::vector<bool> v;
        // Rows and marks count from 1, while the returned vector starts at 0. A mark of 0 means
        // that the filter did not reject the bet.
        for (int32_t b = 1; b <= e.NumApuestasIniciales; ++b) v.push_back(e.marcas[b] == 0);
        return v;
    }
    bool Sobrevive(const Apuesta5& a, int filtro, const Ajuste& ajuste) {
        // Whatever the adjustment leaves alone keeps its default, so a case also shows that unset
        // checks do not reject the bet.
        ConfigFiltros c;
        ajuste(c);
        return Sobreviven({a}, filtro, c)[0];
    }
    // The values k in desde..hasta for which the bet survives when the setting allows only k: a
    // measure of what the filter sees in the bet.
    std::vector<int> Medida(const Apuesta5& a, int filtro, int desde, int hasta,
                            const std::function<void(ConfigFiltros&, int)>& solo) {
        std::vector<int> v;
        // Each k starts again from default settings, so earlier values do not pile up. A filter
        // that works leaves exactly one k, the measured value; several would mean that the setting
        // is ignored, and none that the value lies outside the span.
        for (int k = desde; k <= hasta; ++k)
            if (Sobrevive(a, filtro, [&](ConfigFiltros& c) { solo(c, k); })) v.push_back(k);
        return v;
    }
    // Both implementations leave their result in the marks of e, which is what the tests read;
    // their return values are not needed here.
    void Filtrar(EstadoPrograma& e, const ConfigFiltros& c, const FiltrosActivados& a) {
        if (GetParam() == Impl::Motor)
            FiltrarApuestas(e, c, a, SinProgreso());
        else
            FiltrarReferencia(e, c, a);
    }
    // Survivors of one filter over the full system of 1..50.
    int32_t SobrevivenSistema50(int filtro, const ConfigFiltros& c) {
        // The full system has C(50,5) = 2118760 rows, so it is built once and shared by all the
        // calls and both implementations. Each call filters its own state with marks of its own
        // and leaves the shared one untouched.
        static const EstadoPrograma completo = SistemaCompleto(Del1Al(50));
        EstadoPrograma e;
        e.numerosBaseDatos = completo.numerosBaseDatos;
        e.TablaIniciales = completo.TablaIniciales;
        e.marcas.Crear(e.TablaIniciales.Filas());
        Filtrar(e, c, Solo({filtro}));
        int32_t n = 0;
        for (int32_t b = 1; b <= e.TablaIniciales.Filas(); ++b) n += e.marcas[b] == 0;
        return n;
    }
};

using V = std::vector<int>;

// Gives access by index to five separate fields, so a loop can go through the tens. t must be 0 to
// 4 and is not checked. The first ten has nine numbers and the last eleven, 40 to 50.
ConjuntoAciertos& Decena(ConfigFiltros& c, int t) {
    ConjuntoAciertos* d[5] = {&c.Decena0109, &c.Decena1019, &c.Decena2029, &c.Decena3039, &c.Decena4050};
    return *d[t];
}

// Sets both limits of one distance range. k from 0 to 3 is the gap between neighbouring balls and
// 4 is the spread from ball 1 to ball 5; other values are not checked.
void Rango(ConfigFiltros& c, int k, int minimo, int maximo) {
    int16_t* limites[5][2] = {{&c.Distancia12Minima, &c.Distancia12Maxima},
                              {&c.Distancia23Minima, &c.Distancia23Maxima},
                              {&c.Distancia34Minima, &c.Distancia34Maxima},
                              {&c.Distancia45Minima, &c.Distancia45Maxima},
                              {&c.Distancia15Minima, &c.Distancia15Maxima}};
    *limites[k][0] = static_cast<int16_t>(minimo);
    *limites[k][1] = static_cast<int16_t>(maximo);
}

}  // namespace

// Counts and figures of the low/high, tens, even, consecutive and final-digit filters.
struct EjemploCuentas {
    // May be written in any order, since the test sorts it before use.
    Apuesta5 apuesta;
    // 25 is the first high number: {24, 25, 26, 27, 50} has four high and one low. The two add up
    // to 5.
    int altos, bajos;
    std::array<int, 5> decenas;
    // The three figures share one code for how the five numbers split into groups: 1 is 5, 2 is
    // 4+1, 3 is 3+2, 4 is 3+1+1, 5 is 2+2+1, 6 is 2+1+1+1 and 7 is all apart. For {1, 2, 3, 10,
    // 20} the tens hold 3, 1 and 1, which gives 4.
    int figura_decenas;
    int pares;
    // Length of the longest run of consecutive numbers. A lone number is a run of 1, so a bet with
    // no neighbours has 1 and not 0. The figure is taken over the lengths of all the runs.
    int mayor_seguidos, figura_seguidos;
    std::array<int, 10> digitos;
    // The sum adds the final digits: {1, 2, 3, 10, 20} gives 1+2+3+0+0 = 6. The figure groups
    // numbers with the same final digit; here two end in 0, so it is 2+1+1+1, code 6.
    int suma_digitos, figura_digitos;
};

TEST_P(Pasadas, CuentasYFiguras) {
    const EjemploCuentas ejemplos[] = {
        {{1, 2, 3, 10, 20}, 0, 5, {3, 1, 1, 0, 0}, 4, 3, 3, 4, {2, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 6, 6},
        {{24, 25, 26, 27, 50}, 4, 1, {0, 0, 4, 0, 1}, 2, 3, 4, 2, {1, 0, 0, 0, 1, 1, 1, 1, 0, 0}, 22, 7},
        {{9, 19, 29, 39, 49}, 3, 2, {1, 1, 1, 1, 1}, 7, 0, 1, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, 45, 1},
        // The last ten runs to 50; runs do not wrap from 50 to 1.
        {{40, 41, 42, 43, 50}, 5, 0, {0, 0, 0, 0, 5}, 1, 3, 4, 2, {2, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 6, 6},
        {{1, 2, 20, 49, 50}, 2, 3, {2, 0, 1, 0, 2}, 5, 3, 2, 5, {2, 1, 1, 0, 0, 0, 0, 0, 0, 1}, 12, 6},
        {{1, 2, 3, 10, 11}, 0, 5, {3, 2, 0, 0, 0}, 3, 2, 3, 3, {1, 2, 1, 1, 0, 0, 0, 0, 0, 0}, 7, 6},
        {{11, 21, 31, 2, 12}, 1, 4, {1, 2, 1, 1, 0}, 6, 2, 2, 6, {0, 3, 2, 0, 0, 0, 0, 0, 0, 0}, 7, 3},
        {{5, 15, 25, 35, 45}, 3, 2, {1, 1, 1, 1, 1}, 7, 0, 1, 7, {0, 0, 0, 0, 0, 5, 0, 0, 0, 0}, 25, 1},
        {{3, 13, 23, 33, 4}, 1, 4, {2, 1, 1, 1, 0}, 6, 1, 2, 6, {0, 0, 0, 4, 1, 0, 0, 0, 0, 0}, 16, 2},
        {{7, 17, 27, 8, 18}, 1, 4, {2, 2, 1, 0, 0}, 5, 2, 2, 5, {0, 0, 0, 0, 0, 0, 0, 3, 2, 0}, 37, 3},
        {{6, 16, 26, 8, 9}, 1, 4, {3, 1, 1, 0, 0}, 4, 4, 2, 6, {0, 0, 0, 0, 0, 0, 3, 0, 1, 1}, 35, 4},
        {{12, 22, 14, 24, 36}, 1, 4, {0, 2, 2, 1, 0}, 5, 5, 1, 7, {0, 0, 2, 0, 2, 0, 1, 0, 0, 0}, 18, 5},
    };
    // Taken by value because the bet is sorted in place and the table is const.
    for (EjemploCuentas ej : ejemplos) {
        std::sort(ej.apuesta.begin(), ej.apuesta.end());
        const Apuesta5 a = ej.apuesta;
        SCOPED_TRACE(testing::PrintToString(a));
        // Only Altos is set, so an empty Bajos must not reject. For a bet with no high numbers
        // only k = 0 survives, which also shows that a set holding just 0 is an active check.
        EXPECT_EQ(Medida(a, kAltosBajos, 0, 5, [](ConfigFiltros& c, int k) { c.Altos = Aciertos({k}); }),
                  V{ej.altos});
        EXPECT_EQ(Medida(a, kAltosBajos, 0, 5, [](ConfigFiltros& c, int k) { c.Bajos = Aciertos({k}); }),
                  V{ej.bajos});
        for (int t = 0; t < 5; ++t)
            EXPECT_EQ(
                Medida(a, kDecenas, 0, 5, [t](ConfigFiltros& c, int k) { Decena(c, t) = Aciertos({k}); }),
                V{ej.decenas[t]})
                << "decena " << t;
        EXPECT_EQ(Medida(a, kDecenas, 1, 7, [](ConfigFiltros& c, int k) { c.FigurasDecenas = Figuras({k}); }),
                  V{ej.figura_decenas});
        EXPECT_EQ(
            Medida(a, kParesImpares, 0, 5, [](ConfigFiltros& c, int k) { c.ParesActivos = Aciertos({k}); }),
            V{ej.pares});
        EXPECT_EQ(
            Medida(a, kSeguidos, 0, 5, [](ConfigFiltros& c, int k) { c.NumerosSeguidos = Aciertos({k}); }),
            V{ej.mayor_seguidos});
        EXPECT_EQ(
            Medida(a, kSeguidos, 1, 7, [](ConfigFiltros& c, int k) { c.FigurasSeguidos = Figuras({k}); }),
            V{ej.figura_seguidos});
        for (int d = 0; d < 10; ++d)
            EXPECT_EQ(Medida(a, kTerminaciones, 0, 5,
                             [d](ConfigFiltros& c, int k) { c.TerminadosEn[d] = Aciertos({k}); }),
                      V{ej.digitos[d]})
                << "digito " << d;
        // k = 0 sets the limits to 0..0, which must still reject a bet whose digits add up to 6.
        // Unlike the distance ranges, 0..0 is a real setting here.
        EXPECT_EQ(Medida(a, kTerminaciones, 0, 45,
                         [](ConfigFiltros& c, int k) {
                             c.SumaTerminacionesMinimo = c.SumaTerminacionesMaximo = static_cast<uint8_t>(k);
                         }),
                  V{ej.suma_digitos});
        EXPECT_EQ(Medida(a, kTerminaciones, 1, 7,
                         [](ConfigFiltros& c, int k) { c.FigurasTerminaciones = Figuras({k}); }),
                  V{ej.figura_digitos});
    }
}

// Each filter combines its checks: a bet must pass all of them, figures included.
TEST_P(Pasadas, LosChequeosDeUnFiltroSeSuman) {
    struct Caso {
        const char* que;
        int filtro;
        Apuesta5 apuesta;
        Ajuste ajuste;
        bool sobrevive;
    };
    const Caso casos[] = {
        {"figura permitida, decena no",
         kDecenas,
         {1, 2, 3, 10, 20},
         [](ConfigFiltros& c) {
             // The split 3+1+1 has the allowed code 4, but 1, 2 and 3 put three numbers in the
             // first ten, and 3 is not among the allowed counts.
             c.FigurasDecenas = Figuras({4});
             c.Decena0109 = Aciertos({0, 1, 2});
         },
         false},
        {"figura y decena permitidas",
         kDecenas,
         {1, 2, 3, 10, 20},
         [](ConfigFiltros& c) {
             c.FigurasDecenas = Figuras({4});
             c.Decena0109 = Aciertos({3});
         },
         true},
        {"figura no permitida",
         kDecenas,
         {1, 2, 3, 10, 20},
         [](ConfigFiltros& c) {
             c.FigurasDecenas = Figuras({5});
             c.Decena0109 = Aciertos({3});
         },
         false},
        {"altos y bajos a la vez",
         kAltosBajos,
         {1, 2, 3, 30, 40},
         [](ConfigFiltros& c) {
             // The bet has two high numbers and three low ones: Altos accepts it and Bajos must
             // still reject it.
             c.Altos = Aciertos({2});
             c.Bajos = Aciertos({2});
         },
         false},
        {"figura de seguidos permitida, longitud no",
         kSeguidos,
         {1, 2, 3, 10, 20},
         [](ConfigFiltros& c) {
             // Runs of 3, 1 and 1 give the allowed figure 4, but the longest run, 3, is not
             // allowed.
             c.FigurasSeguidos = Figuras({4});
             c.NumerosSeguidos = Aciertos({1, 2});
         },
         false},
        {"suma de terminaciones fuera",
         kTerminaciones,
         {1, 2, 3, 10, 20},
         [](ConfigFiltros& c) {
             c.FigurasTerminaciones = Figuras({6});
             // The digits add up to 6, one below this minimum, so the allowed figure does not save
             // the bet.
             c.SumaTerminacionesMinimo = 7;
         },
         false},
        {"digito activo con cuenta no permitida",
         kTerminaciones,
         {1, 2, 3, 10, 20},
         [](ConfigFiltros& c) {
             c.FigurasTerminaciones = Figuras({6});
             // 10 and 20 both end in 0, and that count of 2 is not allowed.
             c.TerminadosEn[0] = Aciertos({0, 1});
         },
         false},
        {"cada digito activo con su cuenta",
         kTerminaciones,
         {1, 2, 3, 10, 20},
         [](ConfigFiltros& c) {
             c.FigurasTerminaciones = Figuras({6});
             c.TerminadosEn[0] = Aciertos({2});
             // Asks that no number end in 5. This differs from an empty set, which leaves the
             // digit unchecked.
             c.TerminadosEn[5] = Aciertos({0});
         },
         true},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Sobrevive(caso.apuesta, caso.filtro, caso.ajuste), caso.sobrevive) << caso.que;
}

// Sum, gaps, sorted gaps and spread of a bet.
TEST_P(Pasadas, SumasYDistancias) {
    struct Ejemplo {
        Apuesta5 apuesta;
        int suma;
        // huecos follows the order of the balls and ordenados holds the same gaps from smallest to
        // largest; extension is the last number minus the first.
        std::array<int, 4> huecos, ordenados;
        int extension;
    };
    const Ejemplo ejemplos[] = {
        {{1, 2, 3, 10, 20}, 36, {1, 1, 7, 10}, {1, 1, 7, 10}, 19},
        {{5, 17, 18, 30, 31}, 101, {12, 1, 12, 1}, {1, 1, 12, 12}, 26},
        {{46, 47, 48, 49, 50}, 240, {1, 1, 1, 1}, {1, 1, 1, 1}, 4},
        {{1, 40, 45, 47, 48}, 181, {39, 5, 2, 1}, {1, 2, 5, 39}, 47},
    };
    for (const Ejemplo& ej : ejemplos) {
        SCOPED_TRACE(testing::PrintToString(ej.apuesta));
        EXPECT_EQ(Medida(ej.apuesta, kSumas, 15, 240,
                         [](ConfigFiltros& c, int k) {
                             // Both limits set to k accept one sum only. Using the fourth interval
                             // while the others stay unused shows that the slot does not matter
                             // and that unused intervals admit nothing. The sweep from 15 to 240
                             // spans 1+2+3+4+5 to 46+47+48+49+50.
                             c.Intervalos[3] = {static_cast<int16_t>(k), static_cast<int16_t>(k)};
                         }),
                  V{ej.suma});
        for (int ordenadas = 0; ordenadas <= 1; ++ordenadas) {
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(Medida(ej.apuesta, kDistancias, 1, 49,
                                 [&](ConfigFiltros& c, int k) {
                                     // When sorted, range j applies to the j-th smallest gap
                                     // instead of the gap after ball j + 1. For {5, 17, 18, 30,
                                     // 31}, range 0 sees 12 unsorted and 1 sorted. The sweep
                                     // starts at 1 because 0..0 means an unused range.
                                     c.DistanciasOrdenadas = static_cast<int16_t>(ordenadas);
                                     Rango(c, j, k, k);
                                 }),
                          V{ordenadas ? ej.ordenados[j] : ej.huecos[j]})
                    << "rango " << j << (ordenadas ? " ordenado" : "");
            // The spread is the true x5 - x1 whether or not the gaps are sorted.
            EXPECT_EQ(Medida(ej.apuesta, kDistancias, 1, 49,
                             [&](ConfigFiltros& c, int k) {
                                 c.DistanciasOrdenadas = static_cast<int16_t>(ordenadas);
                                 Rango(c, 4, k, k);
                             }),
                      V{ej.extension});
        }
    }
}

TEST_P(Pasadas, IntervalosRangosYPosiciones) {
    struct Caso {
        const char* que;
        int filtro;
        Apuesta5 apuesta;
        Ajuste ajuste;
        bool sobrevive;
    };
    // Intervals are alternatives, ends included: sums of 100 and 200 pass, while 150 lies in
    // neither and is rejected.
    const Ajuste dos_intervalos = [](ConfigFiltros& c) {
        c.Intervalos[0] = {15, 100};
        c.Intervalos[1] = {200, 240};
    };
    // A minimum of 0 does not switch the interval off as long as the maximum is set.
    const Ajuste desde_cero = [](ConfigFiltros& c) { c.Intervalos[4] = {0, 120}; };
    // With {5, 17, 18, 30, 31} the first two gaps are 12 and 1, so range 0 fails. Sorted, the
    // first two are 1 and 1 and both pass.
    const Ajuste huecos_1_5 = [](ConfigFiltros& c) {
        Rango(c, 0, 1, 5);
        Rango(c, 1, 1, 5);
    };
    const Ajuste huecos_1_5_ordenados = [&](ConfigFiltros& c) {
        huecos_1_5(c);
        c.DistanciasOrdenadas = 1;
    };
    // Same rule for distances: 0..3 is in use, so a gap of 3 passes and one of 4 does not.
    const Ajuste hasta_3 = [](ConfigFiltros& c) { Rango(c, 0, 0, 3); };
    const Ajuste bola1 = [](ConfigFiltros& c) { c.Bola[0] = Numeros({1, 2, 3}); };
    // Each position has its own set and both must hold. In {1, 5, 7, 9, 30} the third ball is 7,
    // and the 9 in fourth place does not count.
    const Ajuste bolas23 = [](ConfigFiltros& c) {
        c.Bola[1] = Numeros({5, 7});
        c.Bola[2] = Numeros({9});
    };
    const Caso casos[] = {
        {"suma 150 entre intervalos", kSumas, {20, 25, 30, 35, 40}, dos_intervalos, false},
        {"suma 15", kSumas, {1, 2, 3, 4, 5}, dos_intervalos, true},
        {"suma 100", kSumas, {10, 15, 20, 25, 30}, dos_intervalos, true},
        {"suma 200", kSumas, {30, 35, 40, 45, 50}, dos_intervalos, true},
        {"suma 240", kSumas, {46, 47, 48, 49, 50}, dos_intervalos, true},
        {"intervalo 0..120 activo: 120", kSumas, {14, 20, 25, 30, 31}, desde_cero, true},
        {"intervalo 0..120 activo: 121", kSumas, {14, 20, 25, 30, 32}, desde_cero, false},
        {"huecos sin ordenar", kDistancias, {5, 17, 18, 30, 31}, huecos_1_5, false},
        {"huecos ordenados", kDistancias, {5, 17, 18, 30, 31}, huecos_1_5_ordenados, true},
        {"rango 0..3 admite 3", kDistancias, {1, 4, 20, 30, 40}, hasta_3, true},
        {"rango 0..3 rechaza 4", kDistancias, {1, 5, 20, 30, 40}, hasta_3, false},
        {"rangos 0..0 no se miran", kDistancias, {1, 45, 47, 49, 50}, [](ConfigFiltros&) {}, true},
        {"bola 1 con 3", kPosiciones, {3, 10, 20, 30, 40}, bola1, true},
        {"bola 1 con 4", kPosiciones, {4, 10, 20, 30, 40}, bola1, false},
        {"bolas 2 y 3 cumplidas", kPosiciones, {1, 5, 9, 20, 30}, bolas23, true},
        {"numero de la bola 2 en la posicion 3", kPosiciones, {1, 5, 7, 9, 30}, bolas23, false},
        {"numero de la bola 3 en la posicion 2", kPosiciones, {1, 9, 10, 20, 30}, bolas23, false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Sobrevive(caso.apuesta, caso.filtro, caso.ajuste), caso.sobrevive) << caso.que;
}

// Whole-system counts that follow from the settings by combinatorics.
TEST_P(Pasadas, CuentasSobreElSistemaDe50) {
    ConfigFiltros c;
    c.Bajos = Aciertos({5});
    EXPECT_EQ(SobrevivenSistema50(kAltosBajos, c), 42504);  // C(24,5): 25 is high
    // Resetting drops the settings of the previous count, which matters when the same filter is
    // counted again, as the groups are below.
    c = {};
    c.FigurasDecenas = Figuras({1});
    // The terms are C(9,5) for 1..9, C(10,5) for each of the three middle tens and C(11,5) for
    // 40..50.
    EXPECT_EQ(SobrevivenSistema50(kDecenas, c), 126 + 3 * 252 + 462);  // one ten; the last has 11
    c = {};
    c.NumerosSeguidos = Aciertos({1});
    EXPECT_EQ(SobrevivenSistema50(kSeguidos, c), 1370754);  // C(46,5): no two consecutive
    c.NumerosSeguidos = Aciertos({5});
    // A run of five can start at any number from 1 to 46.
    EXPECT_EQ(SobrevivenSistema50(kSeguidos, c), 46);
    c = {};
    c.Bola[0] = Numeros({1, 2, 3});
    // With the smallest number fixed at 1, 2 or 3, the other four come from the 49, 48 or 47
    // numbers above it.
    EXPECT_EQ(SobrevivenSistema50(kPosiciones, c), 211876 + 194580 + 178365);  // C(49,4)+C(48,4)+C(47,4)
    c = {};
    c.Grupos[0] = {Numeros(1, 10), Aciertos({0, 1})};
    c.Grupos[1] = {Numeros(41, 50), Aciertos({1})};
    // One of ten numbers comes from 41..50 and the other four from 1..40, with either none or one
    // of them in 1..10.
    EXPECT_EQ(SobrevivenSistema50(kGrupos, c), 10 * (27405 + 10 * 4060));  // 10 x (C(30,4) + 10 C(30,3))
    c = {};
    // Empty groups must be skipped and not end the scan, unlike the related groups tested below.
    c.Grupos[119] = {Numeros(1, 10), Aciertos({0})};     // groups 1..119 empty
    EXPECT_EQ(SobrevivenSistema50(kGrupos, c), 658008);  // C(40,5)
    c = {};
    c.Grupos[57].Numeros = Numeros(1, 10);  // numbers but no allowed count
    EXPECT_EQ(SobrevivenSistema50(kGrupos, c), 0);
}

// Related groups, with the group of the worked example: subgroups {1..5} and {10..14},
// conditions {2} and {1, 2}.
TEST_P(Pasadas, GruposRelacionados) {
    // Each condition needs a subgroup of its own whose hits it allows, in any pairing. {1, 10, 11,
    // 20, 30} has 1 and 2 hits: the condition {2} takes the second subgroup and {1, 2} the first.
    const Ajuste ejemplo = [](ConfigFiltros& c) {
        GrupoRelacionado& g = c.GruposRelacionados[0];
        g.Subgrupos[0] = Numeros(1, 5);
        g.Subgrupos[1] = Numeros(10, 14);
        g.Condiciones[0] = Aciertos({2});
        g.Condiciones[1] = Aciertos({1, 2});
    };
    const Ajuste eliminador = [](ConfigFiltros& c) {  // numbers and no condition: rejects everything
        c.GruposRelacionados[2].Subgrupos[0] = Numeros(1, 50);
    };
    struct Caso {
        const char* que;
        Apuesta5 apuesta;
        Ajuste ajuste;
        bool sobrevive;
    };
    const Caso casos[] = {
        {"2 y 1 aciertos", {1, 2, 10, 20, 30}, ejemplo, true},
        {"1 y 2: las condiciones se cruzan", {1, 10, 11, 20, 30}, ejemplo, true},
        {"2 y 2", {1, 2, 10, 11, 30}, ejemplo, true},
        {"1 y 0: ningun subgrupo con 2", {1, 20, 30, 40, 50}, ejemplo, false},
        {"3 y 1: ningun subgrupo con 2", {1, 2, 3, 10, 20}, ejemplo, false},
        {"grupo 1 vacio: nada se aplica", {1, 2, 3, 4, 5}, eliminador, true},
        {"grupo 2 vacio: el 3 no se aplica",
         {1, 2, 10, 20, 30},
         [&](ConfigFiltros& c) {
             // Groups 1 and 3 are in use and 2 is empty. The scan stops at the first empty group,
             // so the one that rejects everything is not reached.
             ejemplo(c);
             eliminador(c);
         },
         true},
        {"sin condiciones: rechaza todo",
         {1, 2, 10, 20, 30},
         [&](ConfigFiltros& c) {
             ejemplo(c);
             c.GruposRelacionados[0].Condiciones = {};
         },
         false},
        {"mas condiciones que subgrupos",
         {1, 2, 10, 20, 30},
         [&](ConfigFiltros& c) {
             ejemplo(c);
             // This condition allows any count, yet the bet fails: three conditions cannot each
             // have a subgroup when there are only two.
             c.GruposRelacionados[0].Condiciones[2] = Aciertos({0, 1, 2, 3, 4, 5});
         },
         false},
        {"0 aciertos en un subgrupo no tocado",
         {1, 20, 30, 40, 50},
         [](ConfigFiltros& c) {
             GrupoRelacionado& g = c.GruposRelacionados[0];
             g.Subgrupos[0] = Numeros(1, 5);
             g.Subgrupos[1] = Numeros(10, 14);
             g.Condiciones[0] = Aciertos({1});
             // The bet has 1 and 0 hits, so the untouched subgroup 10..14 is what meets the
             // condition {0}.
             g.Condiciones[1] = Aciertos({0});
         },
         true},
        {"dos condiciones no comparten subgrupo",
         {1, 20, 30, 40, 50},
         [](ConfigFiltros& c) {
             GrupoRelacionado& g = c.GruposRelacionados[0];
             g.Subgrupos[0] = Numeros(1, 5);
             g.Subgrupos[1] = Numeros(10, 14);
             // Only 10..14 has 0 hits. Once one condition has taken it, the other is left with the
             // subgroup that has 1.
             g.Condiciones[0] = Aciertos({0});
             g.Condiciones[1] = Aciertos({0});
         },
         false},
        {"bloques de condicion no contiguos",
         {1, 2, 10, 20, 30},
         [](ConfigFiltros& c) {
             GrupoRelacionado& g = c.GruposRelacionados[0];
             g.Subgrupos[0] = Numeros(1, 5);
             g.Subgrupos[1] = Numeros(10, 14);
             // Empty condition slots are passed over, so slots 1 and 3 work like two adjoining
             // ones and pair with the 2 and 1 hits.
             g.Condiciones[1] = Aciertos({2});
             g.Condiciones[3] = Aciertos({1});
         },
         true},
        // A subgroup out of the lowest slots (a hand-made file) still counts as a subgroup.
        {"subgrupo en el hueco 3",
         {1, 20, 30, 40, 50},
         [](ConfigFiltros& c) {
             GrupoRelacionado& g = c.GruposRelacionados[0];
             // The bet has one hit here and the condition asks for 0, hence the rejection. If slot
             // 2 were overlooked, the group would look empty and the bet would survive.
             g.Subgrupos[2] = Numeros(1, 5);
             g.Condiciones[0] = Aciertos({0});
         },
         false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Sobrevive(caso.apuesta, kGruposRelacionados, caso.ajuste), caso.sobrevive) << caso.que;
}

// Runs every TEST_P above once for each implementation, with Nombre supplying the suffix.
INSTANTIATE_TEST_SUITE_P(AmbasVersiones, Pasadas, testing::Values(Impl::Motor, Impl::Literal), Nombre);
