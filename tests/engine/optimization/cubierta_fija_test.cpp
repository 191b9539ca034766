#include "optimization/cubierta_fija.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>

namespace orbimalla {
namespace {

// Every five-subset of 0..n-1 as a mask.
std::vector<uint64_t> Quintetos(int n) {
    std::vector<uint64_t> v;
    for (uint64_t m = 0; m < (uint64_t{1} << n); ++m)
        if (std::popcount(m) == 5) v.push_back(m);
    return v;
}

// The request of a repair over all draws of n numbers: targets are the draws no fixed bet meets
// in J numbers, candidates every draw, the start every candidate covering some target.
PeticionCubiertaFija Reparacion(int n, int J, const std::vector<uint64_t>& fijas) {
    PeticionCubiertaFija p;
    p.J = J;
    p.fijas = fijas;
    p.candidatos = Quintetos(n);
    for (uint64_t t : p.candidatos) {
        bool cubierto = false;
        for (uint64_t f : fijas) cubierto = cubierto || std::popcount(t & f) >= J;
        if (!cubierto) p.objetivos.push_back(t);
    }
    for (std::size_t c = 0; c < p.candidatos.size(); ++c)
        for (uint64_t t : p.objetivos)
            if (std::popcount(t & p.candidatos[c]) >= J) {
                p.inicio.push_back(static_cast<int32_t>(c));
                break;
            }
    p.hilos = 2;
    p.semilla = 5;
    p.movimientos = 20000;
    return p;
}

// The fewest candidates covering every target, by exhaustive search (at most 64 targets): the
// first uncovered target must be covered by one of the candidates that cover it.
int Minimo(const PeticionCubiertaFija& p) {
    const std::size_t T = p.objetivos.size();
    std::vector<uint64_t> cubre(p.candidatos.size(), 0);
    for (std::size_t c = 0; c < cubre.size(); ++c)
        for (std::size_t t = 0; t < T; ++t)
            if (std::popcount(p.candidatos[c] & p.objetivos[t]) >= p.J) cubre[c] |= uint64_t{1} << t;
    const uint64_t todos = T == 64 ? ~uint64_t{0} : (uint64_t{1} << T) - 1;
    std::function<bool(int, uint64_t)> cabe = [&](int quedan, uint64_t hechos) {
        if (hechos == todos) return true;
        if (quedan == 0) return false;
        const int t = std::countr_zero(~hechos);
        for (uint64_t c : cubre)
            if ((c >> t & 1) && cabe(quedan - 1, hechos | c)) return true;
        return false;
    };
    for (int k = 0;; ++k)
        if (cabe(k, 0)) return k;
}

class Parar : public ObservadorOptimizacion {
  public:
    bool Detener() override { return true; }
};

// Small repairs whose optimum is known by exhaustive search: the search reaches it, and what it
// returns covers every target together with the fixed bets (the fixed bets alone do not).
TEST(CubiertaFija, AlcanzaElOptimoExhaustivo) {
    struct Caso {
        int n, J;
        std::vector<uint64_t> fijas;
    };
    const Caso casos[] = {
        {8, 4, {0b00011111}},
        {8, 4, {0b00011111, 0b11100011}},
        {9, 4, {0b000011111, 0b111100001, 0b011111000, 0b101010110}},
        {9, 3, {0b000011111}},
        {10, 3, {0b0000011111, 0b0011111000}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " J " << c.J << " fixed " << c.fijas.size());
        const PeticionCubiertaFija p = Reparacion(c.n, c.J, c.fijas);
        ASSERT_LE(p.objetivos.size(), 64u);
        ASSERT_FALSE(CubreObjetivos(p, {}));
        ObservadorOptimizacion nadie;
        const ResultadoCubiertaFija r = OptimizarCubiertaFija(p, nadie);
        ASSERT_TRUE(r.error.empty()) << r.error;
        EXPECT_TRUE(r.cubre);
        EXPECT_TRUE(CubreObjetivos(p, r.elegidos));
        EXPECT_EQ(static_cast<int>(r.elegidos.size()), Minimo(p));
        EXPECT_EQ(r.rechazados, 0);
    }
}

// Fixed bets are cover the search never has to pay for: fixing some bets of a cover leaves only
// the rest to find, and fixing all of them leaves nothing.
TEST(CubiertaFija, LasFijasCuentanComoCubierta) {
    const PeticionCubiertaFija p = Reparacion(9, 4, {0b000011111});
    ObservadorOptimizacion nadie;
    const ResultadoCubiertaFija r = OptimizarCubiertaFija(p, nadie);
    ASSERT_TRUE(r.cubre);
    ASSERT_GE(r.elegidos.size(), 2u);
    for (std::size_t fijadas = 1; fijadas <= r.elegidos.size(); fijadas += r.elegidos.size() - 1) {
        PeticionCubiertaFija q = p;
        for (std::size_t i = 0; i < fijadas; ++i)
            q.fijas.push_back(p.candidatos[static_cast<std::size_t>(r.elegidos[i])]);
        const ResultadoCubiertaFija s = OptimizarCubiertaFija(q, nadie);
        EXPECT_TRUE(s.cubre);
        EXPECT_TRUE(CubreObjetivos(q, s.elegidos));
        EXPECT_LE(s.elegidos.size(), r.elegidos.size() - fijadas);
    }
}

TEST(CubiertaFija, ConSemillaHilosYPresupuestoSeRepite) {
    const PeticionCubiertaFija p = Reparacion(11, 3, {0b00000011111});
    ObservadorOptimizacion nadie;
    const ResultadoCubiertaFija a = OptimizarCubiertaFija(p, nadie);
    const ResultadoCubiertaFija b = OptimizarCubiertaFija(p, nadie);
    EXPECT_TRUE(a.mejorado);
    EXPECT_EQ(a.elegidos, b.elegidos);
    EXPECT_EQ(a.movimientos, b.movimientos);
}

TEST(CubiertaFija, ParadaLimiteDeMemoriaYEntradaMala) {
    const PeticionCubiertaFija p = Reparacion(9, 3, {0b000011111});
    std::vector<int32_t> inicio = p.inicio;
    std::sort(inicio.begin(), inicio.end());

    Parar parar;
    const ResultadoCubiertaFija parada = OptimizarCubiertaFija(p, parar);
    EXPECT_TRUE(parada.detenido);
    EXPECT_EQ(parada.elegidos, inicio);
    EXPECT_TRUE(parada.cubre);

    PeticionCubiertaFija pequena = p;
    pequena.maximoIncidencias = 10;
    ObservadorOptimizacion nadie;
    const ResultadoCubiertaFija demasiado = OptimizarCubiertaFija(pequena, nadie);
    EXPECT_TRUE(demasiado.demasiado);
    EXPECT_FALSE(demasiado.mejorado);
    EXPECT_EQ(demasiado.elegidos, inicio);

    PeticionCubiertaFija mala = p;
    mala.inicio.push_back(static_cast<int32_t>(p.candidatos.size()));
    EXPECT_FALSE(OptimizarCubiertaFija(mala, nadie).error.empty());
    mala = p;
    mala.fijas.push_back(0b111);
    EXPECT_FALSE(OptimizarCubiertaFija(mala, nadie).error.empty());
    EXPECT_FALSE(CubreObjetivos(mala, p.inicio));
}

}  // namespace
}  // namespace orbimalla
