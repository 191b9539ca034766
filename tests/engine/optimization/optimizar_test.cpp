#include "optimization/optimizar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <set>
#include <tuple>

#include "engine/optimization/exhaustivo.h"
#include "engine/optimization/peticiones.h"
#include "optimization/busqueda_pesos.h"
#include "optimization/comprobacion_cobertura.h"
#include "optimization/orbitas.h"

namespace orbimalla {
namespace {

using prueba::Conjunto;
using prueba::Peticion;

TablaApuestas Primeras(const TablaApuestas& S, int32_t k) {
    TablaApuestas t(k, 5);
    for (int32_t r = 1; r <= k; ++r) std::memcpy(t.Fila(r), S.Fila(r), 5);
    return t;
}

// Records what the optimiser publishes and stops after a number of questions (0: never).
class Registro : public ObservadorOptimizacion {
  public:
    explicit Registro(int preguntas = 0) : max_(preguntas) {}
    bool Detener() override { return max_ > 0 && ++preguntas_ >= max_; }
    void PublicarOptimizacion(int32_t apuestas, int32_t cubiertas) override {
        publicados.push_back({apuestas, cubiertas});
    }
    std::vector<std::pair<int32_t, int32_t>> publicados;

  private:
    int max_;
    int preguntas_ = 0;
};

TEST(ComprobarCobertura, CuentaLasCubiertasYRechazaLoQueNoEsDeS) {
    const TablaApuestas S = Conjunto(7, 1.0);  // 21 bets, rows 1..21 in lexicographic order
    TablaApuestas D(1, 5);
    const uint8_t a[5] = {1, 2, 3, 4, 5};
    std::memcpy(D.Fila(1), a, 5);
    // {1,2,3,4,5} shares four numbers with itself and the 10 bets that swap one of them for 6 or 7.
    ComprobacionCobertura c = ComprobarCobertura(S, D, 1, 7, 4);
    EXPECT_TRUE(c.valida);
    EXPECT_EQ(c.cubiertas, 11);
    EXPECT_EQ(ComprobarCobertura(S, D, 1, 7, 3).cubiertas, 21);
    EXPECT_EQ(ComprobarCobertura(S, D, 1, 7, 5).cubiertas, 1);

    TablaApuestas repetida(2, 5);
    std::memcpy(repetida.Fila(1), a, 5);
    std::memcpy(repetida.Fila(2), a, 5);
    EXPECT_FALSE(ComprobarCobertura(S, repetida, 2, 7, 4).valida);

    // A bet the filters removed may not be played; one they kept may.
    const TablaApuestas filtrado = Conjunto(9, 0.3);
    const TablaApuestas todas = Conjunto(9, 1.0);
    TablaApuestas fuera(1, 5);
    for (int32_t t = 1; t <= todas.Filas(); ++t) {
        bool esta = false;
        for (int32_t r = 1; r <= filtrado.Filas(); ++r)
            esta |= std::memcmp(filtrado.Fila(r), todas.Fila(t), 5) == 0;
        if (!esta) {
            std::memcpy(fuera.Fila(1), todas.Fila(t), 5);
            break;
        }
    }
    ASSERT_NE(fuera(1, 1), 0) << "the filters kept every bet";
    EXPECT_FALSE(ComprobarCobertura(filtrado, fuera, 1, 9, 4).valida);
    EXPECT_TRUE(ComprobarCobertura(filtrado, Primeras(filtrado, 1), 1, 9, 4).valida);

    TablaApuestas rota(1, 5);
    const uint8_t mal[5] = {1, 2, 2, 4, 5};
    std::memcpy(rota.Fila(1), mal, 5);
    EXPECT_FALSE(ComprobarCobertura(S, rota, 1, 7, 4).valida);
}

// A search whose moves corrupt its own cover counts believes in smaller systems that cover less
// than it thinks. The check refuses them: what comes out still covers everything.
TEST(Optimizar, LaComprobacionRechazaLosResultadosDeUnMovimientoDefectuoso) {
    const TablaApuestas S = Conjunto(10, 1.0);
    PeticionOptimizacion p = Peticion(10, 4, 3000);
    p.fallarMovimientos = true;
    Registro obs;
    const ResultadoOptimizacion r = Optimizar(S, S, p, obs);
    EXPECT_GT(r.rechazados, 0);
    const ComprobacionCobertura c = ComprobarCobertura(S, r.apuestas, r.apuestas.Filas(), 10, 4);
    ASSERT_TRUE(c.valida);
    EXPECT_EQ(c.cubiertas, S.Filas());
    EXPECT_EQ(r.cubiertas, S.Filas());
    EXPECT_TRUE(r.cumple);
    for (const auto& [apuestas, cubiertas] : obs.publicados) EXPECT_EQ(cubiertas, S.Filas());

    p.fallarMovimientos = false;
    Registro sano;
    EXPECT_EQ(Optimizar(S, S, p, sano).rechazados, 0);
}

struct CasoOptimo {
    const char* nombre;
    int n;
    double quedan;
    int m;
    ObjetivoOptimizacion objetivo;
    int porcentaje;
    int32_t numApuestas;
};

void PrintTo(const CasoOptimo& c, std::ostream* os) {
    *os << c.nombre;
}

class OptimoConocido : public ::testing::TestWithParam<CasoOptimo> {};

TEST_P(OptimoConocido, ElOptimizadorLoAlcanza) {
    const CasoOptimo& caso = GetParam();
    const TablaApuestas S = Conjunto(caso.n, caso.quedan);
    ASSERT_LE(S.Filas(), 64);
    const std::vector<uint64_t> cubre = prueba::Coberturas(S, caso.m);
    const int32_t C = S.Filas();

    PeticionOptimizacion p = Peticion(caso.n, caso.m, 20000);
    p.objetivo = caso.objetivo;
    p.porcentaje = caso.porcentaje;
    p.numApuestas = caso.numApuestas;
    // Every bet of S covers itself, so S is a valid start for a covering target; N bets start as
    // the first N rows.
    const TablaApuestas inicio =
        caso.objetivo == ObjetivoOptimizacion::NumApuestas ? Primeras(S, caso.numApuestas) : S;
    Registro obs;
    const ResultadoOptimizacion r = Optimizar(S, inicio, p, obs);
    ASSERT_TRUE(r.error.empty()) << r.error;
    const ComprobacionCobertura c = ComprobarCobertura(S, r.apuestas, r.apuestas.Filas(), caso.n, caso.m);
    ASSERT_TRUE(c.valida) << c.motivo;
    EXPECT_EQ(c.cubiertas, r.cubiertas);
    EXPECT_TRUE(r.cumple);
    EXPECT_EQ(r.rechazados, 0);
    switch (caso.objetivo) {
        case ObjetivoOptimizacion::Total:
            EXPECT_EQ(c.cubiertas, C);
            EXPECT_EQ(r.apuestas.Filas(), prueba::MinimoTotal(cubre));
            break;
        case ObjetivoOptimizacion::Porcentaje: {
            const int objetivo = static_cast<int>((static_cast<int64_t>(caso.porcentaje) * C + 99) / 100);
            EXPECT_TRUE(AlcanzaPorcentaje(c.cubiertas, C, caso.porcentaje));
            EXPECT_EQ(r.apuestas.Filas(), prueba::MinimoPara(cubre, objetivo));
            break;
        }
        case ObjetivoOptimizacion::NumApuestas:
            EXPECT_EQ(r.apuestas.Filas(), caso.numApuestas);
            EXPECT_EQ(c.cubiertas, prueba::MaximoCubierto(cubre, caso.numApuestas));
            break;
    }
}

using O = ObjetivoOptimizacion;
INSTANTIATE_TEST_SUITE_P(
    Sistemas, OptimoConocido,
    ::testing::Values(CasoOptimo{"completo7_m4", 7, 1.0, 4, O::Total, 100, 0},
                      CasoOptimo{"completo8_m4", 8, 1.0, 4, O::Total, 100, 0},
                      CasoOptimo{"completo8_m3", 8, 1.0, 3, O::Total, 100, 0},
                      CasoOptimo{"filtrado9_m4", 9, 0.4, 4, O::Total, 100, 0},
                      CasoOptimo{"filtrado11_m2", 11, 0.12, 2, O::Total, 100, 0},
                      CasoOptimo{"completo7_m4_70", 7, 1.0, 4, O::Porcentaje, 70, 0},
                      CasoOptimo{"completo8_m4_80", 8, 1.0, 4, O::Porcentaje, 80, 0},
                      CasoOptimo{"filtrado9_m4_90", 9, 0.4, 4, O::Porcentaje, 90, 0},
                      CasoOptimo{"filtrado9_m3_80", 9, 0.4, 3, O::Porcentaje, 80, 0},
                      CasoOptimo{"completo8_m4_3apuestas", 8, 1.0, 4, O::NumApuestas, 100, 3},
                      CasoOptimo{"filtrado10_m3_2apuestas", 10, 0.2, 3, O::NumApuestas, 100, 2}),
    [](const ::testing::TestParamInfo<CasoOptimo>& i) { return std::string(i.param.nombre); });

TEST(Optimizar, DetenidoConservaElMejorResultadoComprobadoYSePuedeReanudar) {
    const TablaApuestas S = Conjunto(16, 1.0);
    PeticionOptimizacion p = Peticion(16, 4, 0);  // no budget, no time limit: only the stop ends it
    Registro obs(4);
    const auto t0 = std::chrono::steady_clock::now();
    const ResultadoOptimizacion r = Optimizar(S, S, p, obs);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 10.0);
    EXPECT_TRUE(r.detenido);
    EXPECT_TRUE(r.mejorado);
    EXPECT_TRUE(r.cumple);
    ASSERT_FALSE(obs.publicados.empty());
    EXPECT_EQ(obs.publicados.back().first, r.apuestas.Filas());
    EXPECT_EQ(ComprobarCobertura(S, r.apuestas, r.apuestas.Filas(), 16, 4).cubiertas, S.Filas());

    // Going on from the stopped result never loses ground.
    Registro sigue;
    const ResultadoOptimizacion r2 = Optimizar(S, r.apuestas, Peticion(16, 4, 20000), sigue);
    EXPECT_FALSE(r2.detenido);
    EXPECT_LE(r2.apuestas.Filas(), r.apuestas.Filas());
    EXPECT_EQ(ComprobarCobertura(S, r2.apuestas, r2.apuestas.Filas(), 16, 4).cubiertas, S.Filas());

    // Stopped at the first question: the start comes back, still checked.
    Registro yaParado(1);
    const TablaApuestas pocas = r2.apuestas;
    const ResultadoOptimizacion r3 = Optimizar(S, pocas, Peticion(16, 4, 0), yaParado);
    EXPECT_TRUE(r3.detenido);
    EXPECT_LE(r3.apuestas.Filas(), pocas.Filas());
    EXPECT_EQ(r3.cubiertas, S.Filas());
}

TEST(Optimizar, ElLimiteDeTiempoLoTermina) {
    const TablaApuestas S = Conjunto(18, 1.0);
    PeticionOptimizacion p = Peticion(18, 4, 0);
    p.segundos = 0.5;
    Registro obs;
    const auto t0 = std::chrono::steady_clock::now();
    const ResultadoOptimizacion r = Optimizar(S, S, p, obs);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 5.0);
    EXPECT_FALSE(r.detenido);
    EXPECT_TRUE(r.cumple);
    EXPECT_EQ(r.cubiertas, S.Filas());
}

TEST(Optimizar, ConSemillaHilosYPresupuestoSeRepite) {
    // Annealing, weighted over bets, weighted over orbits with every thread taking each group in
    // turn (a budget of several turns, and of less than one), the system put together from parts,
    // the weighted search over the bets at three numbers, and one group's orbits then its
    // subgroups'.
    for (const auto& [n, m, quedan, movimientos] :
         {std::tuple{12, 3, 0.7, 4000}, std::tuple{13, 4, 0.7, 4000}, std::tuple{15, 4, 1.0, 170000},
          std::tuple{19, 4, 1.0, 4000}, std::tuple{14, 3, 1.0, 4000}, std::tuple{28, 4, 1.0, 40000}}) {
        const TablaApuestas S = Conjunto(n, quedan);
        Registro a, b;
        const ResultadoOptimizacion ra = Optimizar(S, S, Peticion(n, m, movimientos, 11, 3), a);
        const ResultadoOptimizacion rb = Optimizar(S, S, Peticion(n, m, movimientos, 11, 3), b);
        EXPECT_TRUE(ra.apuestas == rb.apuestas) << n;
        EXPECT_EQ(ra.movimientos, rb.movimientos);
        EXPECT_TRUE(ra.mejorado);
    }
}

TEST(Optimizar, UnInicioQueNoEsDeSSeDevuelveConElError) {
    const TablaApuestas S = Conjunto(9, 0.3);
    TablaApuestas inicio(1, 5);
    const uint8_t fuera[5] = {1, 2, 3, 4, 10};  // position 10 does not exist for 9 numbers
    std::memcpy(inicio.Fila(1), fuera, 5);
    Registro obs;
    const ResultadoOptimizacion r = Optimizar(S, inicio, Peticion(9, 4, 100), obs);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.apuestas == inicio);
    EXPECT_FALSE(r.mejorado);
}

}  // namespace
}  // namespace orbimalla

namespace orbimalla {
namespace {

// Every group the optimiser uses splits S into orbits that each generator maps onto themselves, and
// the weighted search over those orbits gives systems the group keeps and that cover S; only an S
// the group maps onto itself gets orbits at all.
TEST(BusquedaPesos, SobreOrbitasDaSistemasQueElGrupoConservaYQueCubren) {
    using namespace optimizacion;
    using P = Orbitas::Permutacion;
    struct Caso {
        int n;
        std::vector<P> g;
        int32_t orbitas;  // 0: not checked
    };
    // 13 is prime: every orbit of the whole turn has 13 bets, C(13,5) / 13 of them. Z5 x Z5 on 25
    // numbers: each of its 24 other elements keeps the 5 bets made of its cycles, so by Burnside
    // (C(25,5) + 24 x 5) / 25 orbits. The dihedral group carrying one block of 12 onto the other
    // moves every position, and none of its cycles is of 5 or 1: C(24,5) / 24 orbits. Keeping the
    // blocks of 11, each of its 11 reflections keeps one position of each block and swaps the
    // others in pairs, so it keeps 2 x C(10,2) bets: (C(22,5) + 11 x 90) / 22. Cycles of 10, 5 and
    // 5 on 20 numbers: the odd powers keep the two bets of a 5-cycle, the other four powers but the
    // fifth the four bets of the 10-cycle's halves and the 5-cycles, and the fifth, with five pairs
    // and ten fixed positions, C(10,5) + 5 C(10,3) + C(5,2) x 10 = 952: (C(20,5) + 8 + 16 + 952) / 10.
    // Z3 x F21 on 21 numbers as pairs (i, j), (i, j) -> (i + c, 2^k j + d), and Z3 x A4 on 18 (A4 on
    // the six edges of a tetrahedron) with two more numbers kept; Z2 x F20 on 10 as pairs with
    // copies of F20's 5 points and Z2's 2, one number kept: 327, 478 and 262 orbits, counted apart
    // from the program by joining every bet of 5 with its images under the generators.
    const std::vector<Orbitas::Imagenes> tetraedro{{3, 0, 4, 1, 5, 2}, {0, 4, 3, 2, 1, 5}};
    const Caso casos[] = {
        {13, {Orbitas::Giro(13, 13)}, 99},
        {13, {Orbitas::Giro(13, 12)}, 0},
        {12, {Orbitas::Bloques(12, 2)}, 0},
        {15, {Orbitas::Bloques(15, 3)}, 0},
        {25, Orbitas::Producto(25, {5, 5}), 2130},
        {20, Orbitas::Producto(20, {3, 6}), 0},
        {24, Orbitas::Diedro(24, true), 1771},
        {22, Orbitas::Diedro(22, false), 1242},
        {20, {Orbitas::Ciclos(20, {10, 5, 5})}, 1648},
        {21, Orbitas::Rejilla(21, Orbitas::Afin(3, 1), Orbitas::Afin(7, 2)), 327},
        {20, Orbitas::Rejilla(20, Orbitas::Afin(3, 1), tetraedro), 478},
        {18, Orbitas::Rejilla(18, Orbitas::Afin(2, 1), Orbitas::Afin(5, 2), true, true), 262}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        const TablaApuestas S = Conjunto(c.n, 1.0);
        Universo u;
        ASSERT_TRUE(u.Construir(S, c.n, 4));
        Orbitas o;
        ASSERT_TRUE(o.Construir(u, c.g));
        if (c.orbitas > 0) {
            EXPECT_EQ(o.Cuantas(), c.orbitas);
        }
        // The orbits split S, and each is mapped onto itself.
        int32_t total = 0;
        for (int32_t k = 0; k < o.Cuantas(); ++k) {
            std::set<uint64_t> orbita;
            for (int32_t j = 0; j < o.Tamano(k); ++j) orbita.insert(u.Mascara(o.Elementos(k)[j]));
            total += o.Tamano(k);
            EXPECT_EQ(orbita.size(), static_cast<std::size_t>(o.Tamano(k)));
            for (const P& g : c.g)
                for (uint64_t b : orbita) EXPECT_TRUE(orbita.count(Orbitas::Aplicar(g, b))) << b;
        }
        EXPECT_EQ(total, S.Filas());

        Instancia x;
        ASSERT_TRUE(InstanciaOrbital(u, o, int64_t{1} << 24, x));
        BusquedaPesos b(x, 3, 0, false);
        b.Iniciar({});
        std::atomic<bool> parar{false};
        b.Ejecutar(3000, parar);
        const Buscador::Instantanea mejor = b.Mejor();
        ASSERT_GT(mejor.version, 0);
        std::set<uint64_t> elegidas;
        for (int32_t i : mejor.apuestas) elegidas.insert(u.Mascara(i));
        EXPECT_EQ(elegidas.size(), mejor.apuestas.size());
        for (const P& g : c.g)
            for (uint64_t e : elegidas) EXPECT_TRUE(elegidas.count(Orbitas::Aplicar(g, e))) << e;
        TablaApuestas D(static_cast<int32_t>(mejor.apuestas.size()), 5);
        for (std::size_t k = 0; k < mejor.apuestas.size(); ++k)
            std::memcpy(D.Fila(static_cast<int32_t>(k) + 1), S.Fila(mejor.apuestas[k] + 1), 5);
        EXPECT_EQ(ComprobarCobertura(S, D, D.Filas(), c.n, 4).cubiertas, S.Filas());
    }
    // What the groups move: the turn of all but the last one keeps it; blocks turn within themselves.
    EXPECT_EQ(Orbitas::Giro(13, 13)[12], 0);
    EXPECT_EQ(Orbitas::Giro(13, 12)[12], 12);
    EXPECT_EQ(Orbitas::Giro(13, 12)[11], 0);
    const P dos = Orbitas::Bloques(12, 2);
    EXPECT_EQ(std::vector<int>(dos.begin(), dos.begin() + 12),
              (std::vector<int>{1, 2, 3, 4, 5, 0, 7, 8, 9, 10, 11, 6}));
    const P dosDeTres = Orbitas::Bloques(8, 2, 6);  // the last two stay
    EXPECT_EQ(std::vector<int>(dosDeTres.begin(), dosDeTres.begin() + 8),
              (std::vector<int>{1, 2, 0, 4, 5, 3, 6, 7}));
    // Z2 x Z3 on the first six of eight positions (position 3 a + b for digits a, b): one
    // generator adds to a, the other to b; the last two stay.
    const std::vector<P> producto = Orbitas::Producto(8, {2, 3});
    ASSERT_EQ(producto.size(), 2u);
    EXPECT_EQ(std::vector<int>(producto[0].begin(), producto[0].begin() + 8),
              (std::vector<int>{3, 4, 5, 0, 1, 2, 6, 7}));
    EXPECT_EQ(std::vector<int>(producto[1].begin(), producto[1].begin() + 8),
              (std::vector<int>{1, 2, 0, 4, 5, 3, 6, 7}));
    EXPECT_TRUE(Orbitas::Producto(5, {2, 3}).empty());
    // Cycles of three and two on consecutive positions, the rest kept; too long: nothing moves.
    const P ciclos = Orbitas::Ciclos(8, {3, 2});
    EXPECT_EQ(std::vector<int>(ciclos.begin(), ciclos.begin() + 8),
              (std::vector<int>{1, 2, 0, 4, 3, 5, 6, 7}));
    const P largo = Orbitas::Ciclos(4, {3, 2});
    EXPECT_EQ(std::vector<int>(largo.begin(), largo.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    // The dihedral group on two blocks of three: both turn, and place i goes to place -i of its own
    // block or of the other one.
    for (const auto& [cruzar, reflejo] : {std::pair{false, std::vector<int>{0, 2, 1, 3, 5, 4}},
                                          std::pair{true, std::vector<int>{3, 5, 4, 0, 2, 1}}}) {
        const std::vector<P> diedro = Orbitas::Diedro(6, cruzar);
        ASSERT_EQ(diedro.size(), 2u);
        EXPECT_EQ(std::vector<int>(diedro[0].begin(), diedro[0].begin() + 6),
                  (std::vector<int>{1, 2, 0, 4, 5, 3}));
        EXPECT_EQ(std::vector<int>(diedro[1].begin(), diedro[1].begin() + 6), reflejo);
    }
    EXPECT_TRUE(Orbitas::Diedro(7, true).empty());
    // The affine maps of Z7 with multiplier 2; with multiplier 1 only the turn.
    EXPECT_EQ(Orbitas::Afin(7, 2),
              (std::vector<Orbitas::Imagenes>{{1, 2, 3, 4, 5, 6, 0}, {0, 2, 4, 6, 1, 3, 5}}));
    EXPECT_EQ(Orbitas::Afin(5, 1), (std::vector<Orbitas::Imagenes>{{1, 2, 3, 4, 0}}));
    // Z2 x Z3 on pairs is the product of turns above; a factor too large for n, or a list that is
    // not a permutation, gives nothing.
    EXPECT_EQ(Orbitas::Rejilla(8, Orbitas::Afin(2, 1), Orbitas::Afin(3, 1)), producto);
    EXPECT_TRUE(Orbitas::Rejilla(5, Orbitas::Afin(2, 1), Orbitas::Afin(3, 1)).empty());
    EXPECT_TRUE(Orbitas::Rejilla(8, {{0, 0}}, Orbitas::Afin(3, 1)).empty());
    EXPECT_TRUE(Orbitas::Rejilla(8, Orbitas::Afin(2, 1), {{1, 2, 0}, {1, 0}}).empty());
    // The copies after the pairs: B's points, which B moves as it moves j and A keeps, then A's,
    // the other way round; they must fit in n too.
    const std::vector<P> copias = Orbitas::Rejilla(12, Orbitas::Afin(2, 1), Orbitas::Afin(3, 1), true, true);
    ASSERT_EQ(copias.size(), 2u);
    EXPECT_EQ(std::vector<int>(copias[0].begin(), copias[0].begin() + 12),
              (std::vector<int>{3, 4, 5, 0, 1, 2, 6, 7, 8, 10, 9, 11}));
    EXPECT_EQ(std::vector<int>(copias[1].begin(), copias[1].begin() + 12),
              (std::vector<int>{1, 2, 0, 4, 5, 3, 7, 8, 6, 9, 10, 11}));
    EXPECT_TRUE(Orbitas::Rejilla(10, Orbitas::Afin(2, 1), Orbitas::Afin(3, 1), true, true).empty());
    // A group given by its generators on the first positions, the others kept; lists that are not
    // permutations of one size, or longer than n, give nothing.
    const std::vector<P> generado = Orbitas::Generado(6, {{1, 2, 3, 0}, {1, 0, 2, 3}});
    ASSERT_EQ(generado.size(), 2u);
    EXPECT_EQ(std::vector<int>(generado[0].begin(), generado[0].begin() + 6),
              (std::vector<int>{1, 2, 3, 0, 4, 5}));
    EXPECT_EQ(std::vector<int>(generado[1].begin(), generado[1].begin() + 6),
              (std::vector<int>{1, 0, 2, 3, 4, 5}));
    EXPECT_TRUE(Orbitas::Generado(3, {{1, 2, 3, 0}}).empty());
    EXPECT_TRUE(Orbitas::Generado(6, {{1, 2, 3, 0}, {1, 0}}).empty());
    EXPECT_TRUE(Orbitas::Generado(6, {{1, 1, 3, 0}}).empty());

    Universo filtrado;
    ASSERT_TRUE(filtrado.Construir(Conjunto(13, 0.5), 13, 4));
    EXPECT_FALSE(Orbitas().Construir(filtrado));
    EXPECT_FALSE(Orbitas().Construir(filtrado, std::vector<P>{Orbitas::Bloques(12, 2)}));
}

// Full systems where the group the search takes pays, with a move budget: at most `hasta` bets.
struct CasoGrupo {
    const char* nombre;
    int n, m;
    int64_t movimientos;
    int32_t hasta;
};

class GrupoQuePaga : public ::testing::TestWithParam<CasoGrupo> {};

TEST_P(GrupoQuePaga, LlegaAlTamano) {
    const CasoGrupo& caso = GetParam();
    const TablaApuestas S = Conjunto(caso.n, 1.0);
    Registro obs;
    const ResultadoOptimizacion r = Optimizar(S, S, Peticion(caso.n, caso.m, caso.movimientos, 1, 2), obs);
    EXPECT_LE(r.apuestas.Filas(), caso.hasta);
    EXPECT_EQ(ComprobarCobertura(S, r.apuestas, r.apuestas.Filas(), caso.n, caso.m).cubiertas, S.Filas());
}

INSTANTIATE_TEST_SUITE_P(
    Completos, GrupoQuePaga,
    ::testing::Values(
        // The turns of two blocks of eight find far smaller systems than the turns of all
        // positions (144 and 135 bets); every thread tries each group in turn.
        CasoGrupo{"dieciseis_m4_bloques_de_ocho", 16, 4, 150000, 132},
        // A swap of seven pairs of positions, the other four kept, leads to 22 bets, the smallest
        // system known; over the bets themselves the search stays at 23 (24 with this budget).
        CasoGrupo{"dieciocho_m3_parejas", 18, 3, 12000, 22},
        // Cycles of 10, 5 and 5 lead to 370 bets; the turns alone stay at 400 with this budget.
        CasoGrupo{"veinte_m4_ciclos", 20, 4, 5000000, 370},
        // Z3 x F21 on 21 of 28 numbers as pairs with a copy of F21's points, alone and starting
        // again when stuck, then its subgroups for the last quarter of the moves, leads to 1689
        // bets with this budget; every group taking turns stays at 1768.
        CasoGrupo{"veintiocho_m4_solo", 28, 4, 4000000, 1740},
        // Z3 x F21 on 21 of 32 numbers as pairs (the turn of Z3 beside the affine maps of Z7 with
        // multiplier 2), with copies of F21's and Z3's points, leads to 2982 bets with this budget;
        // Z4 x F21 on 28 of them stays at 3388, the cycles of 10, 10, 6 and 6 at 3536.
        CasoGrupo{"treintaydos_m4_rejilla", 32, 4, 2000000, 3100},
        // Z2 x F55 on 22 of 33 numbers as pairs (F55: the affine maps of Z11 with multiplier 3),
        // with a copy of F55's 11 points, for three quarters of the moves, then F55 with its copy
        // and Z2 x Z11 for the last quarter (from the best system found), leads to 3449 bets with
        // this budget; the group alone for all of it stays at 3520, every group taking turns at
        // 4224.
        CasoGrupo{"treintaytres_m4_rejilla", 33, 4, 1000000, 3500},
        // A transitive group of order 72 given by its generators, then its subgroups for the last
        // quarter of the moves, leads to 4509 bets with this budget (with 1,000,000 moves, 5577:
        // the group needs its share); every group taking turns stays at 6228.
        CasoGrupo{"treintayseis_m4_transitivo", 36, 4, 1400000, 4700},
        // Every bet of 37 numbers (435,897) still gets its orbits: with this budget Z4 x F27 on 36
        // of them as pairs (F27: the affine maps of Z9 with multiplier 4) leads to 5112 bets, the
        // groups taking turns to 7030; without orbits the annealing stayed at 7418 after 34 s.
        CasoGrupo{"treintaysiete_m4_orbitas", 37, 4, 1000000, 5400}),
    [](const ::testing::TestParamInfo<CasoGrupo>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace orbimalla
