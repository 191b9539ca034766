#include "optimization/partes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/reduction/sistemas_prueba.h"
#include "optimization/comprobacion_cobertura.h"

namespace orbimalla {
namespace {

TablaApuestas Tabla(const std::vector<uint64_t>& mascaras) {
    TablaApuestas t(static_cast<int32_t>(mascaras.size()), 5);
    for (std::size_t k = 0; k < mascaras.size(); ++k) {
        int c = 1;
        for (uint64_t b = mascaras[k]; b != 0; b &= b - 1)
            t(static_cast<int32_t>(k) + 1, c++) = static_cast<uint8_t>(std::countr_zero(b) + 1);
    }
    return t;
}

// Whether the system covers every bet of n numbers at m, as the independent check counts.
void CubreElSistemaCompleto(const std::vector<uint64_t>& r, int n, int m) {
    const TablaApuestas S = prueba::SistemaCompleto(n).TablaCondicionadas;
    const ComprobacionCobertura comp = ComprobarCobertura(S, Tabla(r), static_cast<int32_t>(r.size()), n, m);
    EXPECT_TRUE(comp.valida) << comp.motivo;
    EXPECT_EQ(comp.cubiertas, S.Filas());
}

// The parts' system of n numbers at m, two threads, seed 1, each part search ending after 20,000
// moves without a smaller cover.
std::vector<uint64_t> PorPartes(int n, int m) {
    optimizacion::PeticionPartes p;
    p.n = n;
    p.m = m;
    p.hilos = 2;
    p.sinMejora = 20000;
    ObservadorOptimizacion obs;
    return optimizacion::SistemaPorPartes(p, obs);
}

class Parar : public ObservadorOptimizacion {
  public:
    bool Detener() override { return true; }
};

// Systems put together from parts cover every bet of n numbers, as the independent check counts,
// with the sizes the splits give: 8 = 3 + 5 (the part of three filled up from the other), 10 =
// 5 + 5 and 12 = 5 + 5 + 1 + 1 at two numbers, 20 = four parts of five, all optimal; 16 = 8 + 8,
// two optimal covers of eight positions.
TEST(SistemaPorPartes, CubreTodasLasApuestasConElRepartoMasBarato) {
    struct Caso {
        int n, m;
        std::size_t apuestas;
    };
    for (const Caso& c : {Caso{8, 3, 2}, Caso{10, 3, 2}, Caso{16, 3, 16}, Caso{12, 2, 2}, Caso{20, 2, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.n << " numbers, m = " << c.m);
        const std::vector<uint64_t> r = PorPartes(c.n, c.m);
        EXPECT_EQ(r.size(), c.apuestas);
        CubreElSistemaCompleto(r, c.n, c.m);
    }
    // At four numbers a bet need not have four in one of two parts; a stop leaves nothing.
    ObservadorOptimizacion obs;
    optimizacion::PeticionPartes cuatro;
    cuatro.n = 12;
    cuatro.m = 4;
    EXPECT_TRUE(optimizacion::SistemaPorPartes(cuatro, obs).empty());
    Parar parar;
    optimizacion::PeticionPartes parado;
    parado.n = 20;
    parado.m = 3;
    EXPECT_TRUE(optimizacion::SistemaPorPartes(parado, parar).empty());
}

// 34 numbers at three split into two parts of 17, and 17 positions have a cover of 68 bets that
// holds every three of them exactly once (C(17, 3) / C(5, 3) = 68, so none can be smaller). It is
// invariant under the turn of the 17 positions, where the search over orbits finds it; over the
// bets themselves the search stops far above it. Both parts must get it, each three-subset of a
// part in exactly one bet, and the whole must cover every bet of 34 numbers.
TEST(SistemaPorPartes, DiecisietePosicionesConCadaTrioUnaSolaVez) {
    const std::vector<uint64_t> r = PorPartes(34, 3);
    ASSERT_EQ(r.size(), 136u);
    for (const uint64_t parte : {(uint64_t{1} << 17) - 1, ((uint64_t{1} << 17) - 1) << 17})
        for (int a = 0; a < 34; ++a)
            for (int b = a + 1; b < 34; ++b)
                for (int c = b + 1; c < 34; ++c) {
                    const uint64_t trio = uint64_t{1} << a | uint64_t{1} << b | uint64_t{1} << c;
                    if ((trio & parte) != trio) continue;
                    const auto veces =
                        std::count_if(r.begin(), r.end(), [&](uint64_t x) { return (x & trio) == trio; });
                    ASSERT_EQ(veces, 1) << a << " " << b << " " << c;
                }
    CubreElSistemaCompleto(r, 34, 3);
}

// 36 numbers at three split into two parts of 18. No cover of the three-subsets of 18 positions
// has fewer than 94 bets (18/5 x 17/4 x 16/3, each rounded up from the inside out); the part
// searches themselves stop at 99, but the 68 of 17 positions with a new one beside 26 four-subsets
// that hold every pair of them make 94.
TEST(SistemaPorPartes, DieciochoPosicionesEnElMinimoPosible) {
    const std::vector<uint64_t> r = PorPartes(36, 3);
    ASSERT_EQ(r.size(), 188u);
    for (const uint64_t parte : {(uint64_t{1} << 18) - 1, ((uint64_t{1} << 18) - 1) << 18})
        EXPECT_EQ(std::count_if(r.begin(), r.end(), [&](uint64_t x) { return (x & parte) == x; }), 94);
    CubreElSistemaCompleto(r, 36, 3);
}

// A short budget is shared among the part sizes, so that the two a split needs are both searched:
// on 35 numbers the middle sizes come first, 17 and 18, and neither may take the whole time.
TEST(SistemaPorPartes, UnPlazoCortoLlegaATodosLosTamanos) {
    optimizacion::PeticionPartes p;
    p.n = 35;
    p.m = 3;
    p.hilos = 2;
    p.segundos = 1.5;
    ObservadorOptimizacion obs;
    const std::vector<uint64_t> r = optimizacion::SistemaPorPartes(p, obs);
    ASSERT_FALSE(r.empty());
    CubreElSistemaCompleto(r, 35, 3);
}

// The optimiser takes the parts' system on a full system, checked, even when its own search gets
// one move: from a valid start of 58 bets on 20 numbers it ends at the 4 of four parts of five.
TEST(SistemaPorPartes, ElOptimizadorLoUsaEnSistemasCompletos) {
    const TablaApuestas S = prueba::SistemaCompleto(20).TablaCondicionadas;
    // {1..5}, {6..10}, and every bet of 11..20 holding 11 and 12: every pair of 11..20 is in one.
    std::vector<uint64_t> inicio = {0x1Full, 0x1Full << 5};
    for (int a = 12; a < 20; ++a)
        for (int b = a + 1; b < 20; ++b)
            for (int d = b + 1; d < 20; ++d)
                inicio.push_back((uint64_t{3} << 10) | uint64_t{1} << a | uint64_t{1} << b |
                                 uint64_t{1} << d);
    const TablaApuestas tInicio = Tabla(inicio);
    ASSERT_EQ(ComprobarCobertura(S, tInicio, tInicio.Filas(), 20, 2).cubiertas, S.Filas());

    PeticionOptimizacion p;
    p.n = 20;
    p.m = 2;
    p.movimientos = 1;
    p.hilos = 2;
    ObservadorOptimizacion obs;
    const ResultadoOptimizacion r = Optimizar(S, tInicio, p, obs);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.apuestas.Filas(), 4);
    EXPECT_TRUE(r.mejorado);
    EXPECT_TRUE(r.cumple);
    EXPECT_EQ(r.rechazados, 0);
    EXPECT_EQ(ComprobarCobertura(S, r.apuestas, r.apuestas.Filas(), 20, 2).cubiertas, S.Filas());
}

}  // namespace
}  // namespace orbimalla
