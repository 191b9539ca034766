// The back-tests: filters and bets against past draws, frequencies over the last draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/history/referencia_historico.h"
#include "history/frecuencias_historico.h"
#include "history/prueba_apuestas.h"
#include "history/prueba_filtros.h"

using namespace orbimalla;

namespace {

Sorteo S(std::array<uint8_t, 5> n, std::array<uint8_t, 2> e = {1, 2}, FechaSorteo fecha = 0) {
    Sorteo s;
    s.fecha = fecha;
    s.Numeros = n;
    s.Estrellas = e;
    return s;
}

ConjuntoAciertos Aciertos(std::initializer_list<int> cuentas) {
    ConjuntoAciertos a;
    for (int c : cuentas) a.Poner(c, true);
    return a;
}

}  // namespace

// Base 1..30; sums 20..80, even counts 1..3 and position 1 in 1..5 on. Worked by hand:
//   d0 1 2 3 4 5       sum 15: sums               d4 10 20 30 40 50  outside the base (alone, it
//                                                    fails all three: sum 150, five even, 10 first)
//   d1 2 4 6 8 10      five even: even/odd        d5 11 12 13 28 29  sum 93 and position 1: sums first
//   d2 5 10 15 20 25   survives                   d6 3 9 14 21 30    survives
//   d3 1 3 5 7 9       no even: even/odd
TEST(ProbarFiltros, SorteosTrabajadosAMano) {
    const std::vector<Sorteo> h = {S({1, 2, 3, 4, 5}),   S({2, 4, 6, 8, 10}),     S({5, 10, 15, 20, 25}),
                                   S({1, 3, 5, 7, 9}),   S({10, 20, 30, 40, 50}), S({11, 12, 13, 28, 29}),
                                   S({3, 9, 14, 21, 30})};
    CombinacionBase base;
    for (int n = 1; n <= 30; ++n) base.MarcarNumero(n, true);
    ConfigFiltros c;
    c.Intervalos[0] = {20, 80};
    c.ParesActivos = Aciertos({1, 2, 3});
    for (int n = 1; n <= 5; ++n) c.Bola[0].Poner(n, true);
    c.Altos = Aciertos({5});  // set but off: must not count
    FiltrosActivados on{};
    on[kSumas] = on[kParesImpares] = on[kPosiciones] = true;

    const PruebaFiltros p = ProbarFiltros(h, base, c, on);
    EXPECT_EQ(p.sorteos, 7);
    EXPECT_EQ(p.fueraDeBase, 1);
    // Alone: out of all seven draws, the one outside the base included.
    EXPECT_EQ(p.eliminadosSolo[kSumas], 3);
    EXPECT_EQ(p.eliminadosSolo[kParesImpares], 3);
    EXPECT_EQ(p.eliminadosSolo[kPosiciones], 2);
    EXPECT_EQ(p.eliminadosSolo[kAltosBajos], 0);
    EXPECT_EQ(p.eliminadosPrimero[kParesImpares], 2);  // even/odd runs before sums
    EXPECT_EQ(p.eliminadosPrimero[kSumas], 2);
    EXPECT_EQ(p.eliminadosPrimero[kPosiciones], 0);
    EXPECT_EQ(p.supervivientes, 2);
    const std::vector<int8_t> primero = {kSumas,       kParesImpares, kNumFiltros, kParesImpares,
                                         kFueraDeBase, kSumas,        kNumFiltros};
    EXPECT_EQ(p.primerFiltro, primero);
    EXPECT_DOUBLE_EQ(Porcentaje(p.eliminadosSolo[kSumas], p.sorteos), 300.0 / 7);
}

// With no filter on every draw of the base survives; with a base of fewer numbers the draws
// that use others are outside it.
TEST(ProbarFiltros, SinFiltrosYBasePequena) {
    const std::vector<Sorteo> h = {S({1, 2, 3, 4, 5}), S({1, 2, 3, 4, 6}), S({7, 8, 9, 10, 11})};
    CombinacionBase base;
    for (int n = 1; n <= 5; ++n) base.MarcarNumero(n, true);
    const PruebaFiltros p = ProbarFiltros(h, base, ConfigFiltros{}, FiltrosActivados{});
    EXPECT_EQ(p.fueraDeBase, 2);
    EXPECT_EQ(p.supervivientes, 1);
    EXPECT_EQ(p.primerFiltro, (std::vector<int8_t>{kNumFiltros, kFueraDeBase, kFueraDeBase}));
    const PruebaFiltros vacia = ProbarFiltros(h, CombinacionBase{}, ConfigFiltros{}, FiltrosActivados{});
    EXPECT_EQ(vacia.fueraDeBase, 3);
    EXPECT_EQ(vacia.supervivientes, 0);
}

// The back-test gives for every draw exactly what the checker counts, including bets whose star
// cells repeat or are empty (an ASCII file does not check its stars, an import leaves them 0).
TEST(ProbarApuestas, IgualAlEscrutinioSorteoASorteo) {
    std::mt19937 g(17);
    auto combinacion = [&](int k, int maximo) {
        std::vector<uint8_t> v;
        while (static_cast<int>(v.size()) < k) {
            const auto x = static_cast<uint8_t>(std::uniform_int_distribution<int>(1, maximo)(g));
            if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
        }
        std::sort(v.begin(), v.end());
        return v;
    };
    for (const int32_t apuestas : {0, 1, 3, 5, 997}) {
        TablaApuestas t(apuestas, 7);
        for (int32_t b = 1; b <= apuestas; ++b) {
            const auto n = combinacion(5, 10);  // a small pool so that high categories occur
            std::copy(n.begin(), n.end(), t.Fila(b));
            t(b, 6) = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, kEstrellas)(g));
            t(b, 7) = b % 7 == 0 ? t(b, 6)
                                 : static_cast<uint8_t>(std::uniform_int_distribution<int>(0, kEstrellas)(g));
        }
        std::vector<Sorteo> h;
        for (int d = 0; d < 60; ++d) {
            const auto n = combinacion(5, d % 2 ? 10 : 50);
            const auto e = combinacion(2, kEstrellas);
            h.push_back(S({n[0], n[1], n[2], n[3], n[4]}, {e[0], e[1]}, 20200101 + d));
        }
        const PruebaApuestas p = ProbarApuestas(h, t, apuestas);
        const auto ref = referencia::EscrutarSorteoASorteo(h, t, apuestas);
        ASSERT_EQ(p.porSorteo, ref) << apuestas << " bets";
        std::array<int64_t, kCategoriasPremio> totales{};
        for (const auto& c : ref)
            for (int k = 0; k < kCategoriasPremio; ++k) totales[k] += c[k];
        EXPECT_EQ(p.totales, totales);
    }
}

TEST(ProbarApuestas, MejorResultadoYSuFecha) {
    TablaApuestas t(2, 7);
    const uint8_t a[7] = {1, 2, 3, 4, 5, 1, 2}, b[7] = {10, 20, 30, 40, 50, 3, 4};
    std::copy(a, a + 7, t.Fila(1));
    std::copy(b, b + 7, t.Fila(2));
    const std::vector<Sorteo> h = {S({1, 2, 3, 4, 9}, {1, 5}, 20240102),       // 4 + 1
                                   S({10, 20, 30, 41, 49}, {3, 4}, 20240105),  // 3 + 2
                                   S({1, 2, 3, 4, 6}, {2, 9}, 20240109)};      // 4 + 1 again
    const PruebaApuestas p = ProbarApuestas(h, t, 2);
    EXPECT_EQ(TextoCategoria(p.mejorCategoria), "4 + 1");
    EXPECT_EQ(p.sorteosMejor, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(ApuestasPremiadas(p.porSorteo[1]), 1);
    const std::string informe = InformePruebaApuestas(p, h, kEspanol, SeparadoresC());
    EXPECT_NE(informe.find("Mejor resultado: 4 + 1 (2 sorteos; el último 09/01/2024"), std::string::npos)
        << informe;
    EXPECT_NE(informe.find("05/01/2024  10 20 30 41 49 + 03 04  1  3 + 2: 1\r\n"), std::string::npos)
        << informe;
    EXPECT_NE(informe.find("De 4 + 1 :  2\r\n"), std::string::npos);
    const std::string en = InformePruebaApuestas(p, h, kIngles, SeparadoresC());
    EXPECT_NE(en.find("Best result: 4 + 1 (2 draws; the last 09/01/2024"), std::string::npos);
}

TEST(FrecuenciasHistorico, UltimosSorteosYAusencias) {
    const std::vector<Sorteo> h = {S({1, 2, 3, 4, 5}, {1, 2}), S({1, 7, 8, 9, 10}, {1, 3}),
                                   S({2, 7, 11, 12, 13}, {4, 5})};
    const FrecuenciasHistorico todos = ContarFrecuenciasHistorico(h, 0);
    EXPECT_EQ(todos.sorteos, 3);
    EXPECT_EQ(todos.Numeros[0], 2);  // 1
    EXPECT_EQ(todos.Numeros[6], 2);  // 7
    EXPECT_EQ(todos.Estrellas[0], 2);
    const FrecuenciasHistorico dos = ContarFrecuenciasHistorico(h, 2);
    EXPECT_EQ(dos.sorteos, 2);
    EXPECT_EQ(dos.Numeros[0], 1);
    EXPECT_EQ(dos.Numeros[2], 0);  // 3 only in the first draw
    EXPECT_EQ(dos.Estrellas[1], 0);
    // Absences count over the whole history, whatever the window.
    EXPECT_EQ(dos.ausenciaNumeros[1], 0);  // 2 in the latest draw
    EXPECT_EQ(dos.ausenciaNumeros[0], 1);  // 1 one draw ago
    EXPECT_EQ(dos.ausenciaNumeros[4], 2);  // 5 two draws ago
    EXPECT_EQ(dos.ausenciaNumeros[49], kNuncaVisto);
    EXPECT_EQ(dos.ausenciaEstrellas[0], 1);
    EXPECT_EQ(ContarFrecuenciasHistorico(h, 99).sorteos, 3);
}
