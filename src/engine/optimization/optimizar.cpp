#include "optimization/optimizar.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "optimization/busqueda.h"
#include "optimization/busqueda_alterna.h"
#include "optimization/busqueda_pesos.h"
#include "optimization/orbitas.h"

#include "core/ranking.h"
#include "optimization/comprobacion_cobertura.h"
#include "optimization/fusiones.h"
#include "optimization/partes.h"

namespace orbimalla {

using optimizacion::Buscador;
using optimizacion::Busqueda;
using optimizacion::Clave;
using optimizacion::ClaveDe;
using optimizacion::Meta;
using optimizacion::Universo;

namespace {

using Reloj = std::chrono::steady_clock;

// The rows of S named by `filas` (0-based), in lexicographic order.
TablaApuestas Filas(const TablaApuestas& S, std::vector<int32_t> filas) {
    std::sort(filas.begin(), filas.end());  // S rows are in lexicographic order when S is
    TablaApuestas t(static_cast<int32_t>(filas.size()), 5);
    for (std::size_t k = 0; k < filas.size(); ++k)
        std::memcpy(t.Fila(static_cast<int32_t>(k) + 1), S.Fila(filas[k] + 1), 5);
    return t;
}

TablaApuestas OrdenarFilas(const TablaApuestas& t) {
    std::vector<std::array<uint8_t, 5>> filas(static_cast<std::size_t>(t.Filas()));
    for (int32_t r = 1; r <= t.Filas(); ++r)
        std::memcpy(filas[static_cast<std::size_t>(r - 1)].data(), t.Fila(r), 5);
    std::sort(filas.begin(), filas.end());
    TablaApuestas o(t.Filas(), 5);
    for (int32_t r = 1; r <= t.Filas(); ++r)
        std::memcpy(o.Fila(r), filas[static_cast<std::size_t>(r - 1)].data(), 5);
    return o;
}

// The rows of S (0-based) of a table's bets, -1 for a bet not in S.
std::vector<int32_t> FilasEnS(const Universo& u, const TablaApuestas& t) {
    std::vector<int32_t> filas;
    for (int32_t r = 1; r <= t.Filas(); ++r) {
        uint64_t mascara = 0;
        for (int c = 0; c < 5; ++c) mascara |= uint64_t{1} << (t.Fila(r)[c] - 1);
        filas.push_back(u.Indice(mascara));
    }
    return filas;
}

// What the searches for the parts' system show is turned into the optimiser's own progress.
template <class F>
class AvancePartes : public ObservadorOptimizacion {
  public:
    AvancePartes(ObservadorOptimizacion& fuera, F avance) : fuera_(fuera), avance_(std::move(avance)) {}
    bool Detener() override { return fuera_.Detener(); }
    void MostrarOptimizacion(const AvanceOptimizacion& /*parte*/) override {
        fuera_.MostrarOptimizacion(avance_());
    }

  private:
    ObservadorOptimizacion& fuera_;
    F avance_;
};

// A checked result: the table, what the check counted, and its place in the ordering.
struct Comprobado {
    TablaApuestas tabla;
    int32_t cubiertas = 0;
    Clave clave;
};

// The parts' system gets a quarter of the time budget: the searches need the rest.
constexpr double kFraccionPartes = 0.25;
// Lists of up to 2^26 pairs: 512 MiB for both directions, shared by every thread (each thread
// keeps about 60 bytes per bet of S), so the largest filtered systems stay well inside 2 GiB.
constexpr int64_t kMaximoIncidencias = int64_t{1} << 26;
// Blocks of turns are tried up to this many numbers (beyond, they gave larger systems).
constexpr int kMaximoBloques = 18;
constexpr int64_t kTramo = 50000;  // moves of every group in the first round of turns
// The weighted search at three numbers, up to this many.
constexpr int kMaximoPesosTres = 18;
// At three numbers, from this many up to kMaximoPesosTres, the search runs over the orbits of a
// swap of pairs of positions that keeps four of them where they are (ElegirBusquedas).
constexpr int kMinimoParejasTres = 18;
// Orbit searches pay from this many numbers up.
constexpr int kMinimoOrbitas = 15;
// Blocks of turns need at least this many positions each.
constexpr int kMinimoBloque = 5;
// Products of turns acting on part of the positions (Orbitas::Producto), tried besides the turns.
const std::vector<std::vector<int>> kProductos{{5, 5}, {3, 6}};
// Groups acting on part of the positions gave nothing below 24 numbers (20 and 22: the same sizes;
// 18: 247 against 243) and only took time from the others.
constexpr int kMinimoParciales = 24;
// Steps without a smaller cover after which a search over orbits starts again from a new random
// cover (BusquedaPesos), up to kMaximoReinicio numbers: a few seconds of a thread at 22 to 25.
constexpr int64_t kReinicioOrbitas = 1000000;
constexpr int kMaximoReinicio = 25;
// After the searches over orbits the best system is merged (Fusionar) for this share of the time
// budget, up to kSegundosFusiones, and at most kRondasFusiones rounds; the searches stop that much
// earlier. A cover of orbits has pairs to merge that its group cannot see (10 s, 2 threads:
// 35 numbers, "4 (n-1)", 4200 bets become 4147; 40: 7350, 7305; 50: 19250, 19144; each in under
// 0.1 s), where the weighted search over the bets leaves none (filtered systems at 25 to 40
// numbers, 20 s: not one bet fewer).
constexpr double kFraccionFusiones = 0.05;
constexpr double kSegundosFusiones = 0.5;
constexpr int kRondasFusiones = 100;
// Where one group's orbits are searched on every thread (GrupoSolo), this last share of the budget
// searches the orbits of two of its subgroups, from the best system found (Subgrupos), at the
// sizes where that paid and with at least kSegundosSubgrupos of time (or a budget of moves).
constexpr double kFraccionSubgrupos = 0.25;
constexpr double kSegundosSubgrupos = 20;
bool SubgruposPagan(int n) {
    for (const int pagan : {28, 33, 34, 36, 38, 50})
        if (n == pagan) return true;
    return false;
}

// What every phase of one optimisation shares: the request, the target, the checker and the best
// checked result so far.
struct Optimizacion {
    const TablaApuestas& S;
    const PeticionOptimizacion& pet;
    ObservadorOptimizacion& obs;
    ResultadoOptimizacion& res;
    int32_t C = 0;
    Meta meta;
    ComprobadorCobertura comprobador;
    Universo universo;
    Clave claveInicio;
    Clave claveRes;  // of res.apuestas, the result as it stands
    Comprobado mejor;
    // The generators of the group every thread searches the orbits of, when there is one such.
    std::vector<optimizacion::Orbitas::Permutacion> grupoSolo;
    int hilos = 1;
    Reloj::time_point t0 = Reloj::now();

    Optimizacion(const TablaApuestas& s, const PeticionOptimizacion& p, ObservadorOptimizacion& o,
                 ResultadoOptimizacion& r)
        : S(s), pet(p), obs(o), res(r), C(s.Filas()), comprobador(s, p.n, p.m) {}

    bool CumpleTamano(int32_t tamano) const { return !meta.tamanoFijo || tamano <= meta.tamano; }
    double Segundos() const { return std::chrono::duration<double>(Reloj::now() - t0).count(); }
    // Progress as it stands before any search runs.
    AvanceOptimizacion AvanceSinBusquedas() const {
        AvanceOptimizacion a;
        a.segundos = Segundos();
        a.limite = pet.segundos;
        a.inicial = a.actual = res.inicial;
        a.mejor = mejor.tabla.Filas();
        a.mejorCubiertas = mejor.cubiertas;
        return a;
    }
};

// The target, the check of the starting bets and their key. False (with res.error) when the start
// or S cannot be used.
bool Preparar(Optimizacion& o, const TablaApuestas& inicio, std::vector<int32_t>& filasInicio) {
    const PeticionOptimizacion& pet = o.pet;
    o.meta.tamanoFijo = pet.objetivo == ObjetivoOptimizacion::NumApuestas;
    o.meta.tamano = std::max<int32_t>(pet.numApuestas, 1);
    if (pet.objetivo == ObjetivoOptimizacion::Porcentaje) {
        const int p = std::clamp(pet.porcentaje, 0, 100);
        o.meta.permitidas = o.C - static_cast<int32_t>((static_cast<int64_t>(p) * o.C + 99) / 100);
    }
    const ComprobacionCobertura cInicio = o.comprobador.Comprobar(inicio, inicio.Filas());
    if (!cInicio.valida) {
        o.res.error = "start: " + cInicio.motivo;
        return false;
    }
    o.res.cubiertas = cInicio.cubiertas;
    o.claveInicio = ClaveDe(o.meta, inicio.Filas(), o.C - cInicio.cubiertas);
    // Too many bets for the N target is never acceptable: anything of N bets beats it.
    if (!o.CumpleTamano(inicio.Filas())) o.claveInicio = optimizacion::kClaveInaceptable;
    o.claveRes = o.claveInicio;
    o.mejor = Comprobado{o.res.apuestas, cInicio.cubiertas, o.claveInicio};
    o.res.cumple = o.mejor.clave.cumple == 0 && o.CumpleTamano(inicio.Filas());

    if (!o.universo.Construir(o.S, pet.n, pet.m)) {
        o.res.error = std::string("rows of S: not bets of 1..n, or repeated");
        return false;
    }
    filasInicio = FilasEnS(o.universo, inicio);
    return true;
}

// A system of the optimiser's own making (rows of S) that should cover all of S: it replaces
// `destino` when the check confirms that it does and it is better. A system the check refuses is
// counted as rejected.
bool TomarSiCubreYMejora(Optimizacion& o, const std::vector<int32_t>& filas, Comprobado& destino) {
    TablaApuestas tabla = Filas(o.S, filas);
    const ComprobacionCobertura c = o.comprobador.Comprobar(tabla, tabla.Filas());
    const Clave clave = ClaveDe(o.meta, tabla.Filas(), o.C - c.cubiertas);
    if (!c.valida || c.cubiertas != o.C) {
        ++o.res.rechazados;
        return false;
    }
    if (!(clave < destino.clave)) return false;
    destino = Comprobado{std::move(tabla), c.cubiertas, clave};
    return true;
}

// Every bet of n numbers to be covered at three or two numbers: a system put together from covers
// of parts of the positions (partes.h) takes a few seconds and, from about 20 numbers up, is
// smaller than anything the searches find (20 numbers: 32 bets at three; 25: 63 at three, 9 at
// two; 30 and 35: 102 and 162 at three, in 60 s, 2 threads). Once the check confirms it, it is the result to
// beat. The searches still start from `inicio`: from the parts' system they stay near it (16 numbers, m = 3:
// 16 bets, against 14 from the greedy's).
void ProbarSistemaPorPartes(Optimizacion& o) {
    const PeticionOptimizacion& pet = o.pet;
    // Up to kMaximoPesosTres numbers at three the weighted search finds smaller systems (16: 14
    // against 16, 18: 22 against 24) and gets the whole budget.
    if (!((pet.m == 3 || pet.m == 2) && !o.meta.tamanoFijo && o.meta.permitidas == 0 &&
          o.C == CoeficienteBinomial(pet.n, 5)) ||
        (pet.m == 3 && pet.n <= kMaximoPesosTres))
        return;
    optimizacion::PeticionPartes pp;
    pp.n = pet.n;
    pp.m = pet.m;
    pp.semilla = pet.semilla;
    pp.hilos = o.hilos;
    pp.segundos = pet.segundos * kFraccionPartes;
    AvancePartes avancePartes(o.obs, [&o] {
        AvanceOptimizacion a = o.AvanceSinBusquedas();
        a.actual = o.mejor.tabla.Filas();
        return a;
    });
    std::vector<int32_t> filas;
    for (const uint64_t b : optimizacion::SistemaPorPartes(pp, avancePartes))
        filas.push_back(o.universo.Indice(b));
    if (filas.empty() || std::find(filas.begin(), filas.end(), -1) != filas.end()) return;
    if (TomarSiCubreYMejora(o, filas, o.mejor))
        o.obs.PublicarOptimizacion(o.mejor.tabla.Filas(), o.mejor.cubiertas);
}

// Groups that gave smaller systems at one size only, besides those every size of their range gets
// (20 s, one thread, the search starting again when stuck; against the best of the others): 15
// numbers, five blocks of three, 99 against 100 for three blocks of five; 18, two turns of seven
// (four positions kept), 231 against 243; 22, the dihedral group with its reflections within two
// blocks of 11, 572 against 609 for the turn of 21; 24, the one carrying a block of 12 onto the
// other, 792 against 904 for the turn of 17. Elsewhere they gave more: blocks of three at 18 and
// 20 (264, 444), two turns of seven at 15, 20 and 22 (114, 385, 666 with 9), the dihedral groups
// at 16 to 32 (18: 252, 288; 20: 420, 450; 23: 836, 880 against 805; 26: 1430, 1495 against
// 1175), and so did the other groups of order 20 to 24 acting on every position (S4, SL(2,3),
// Z3 x Q8, Dic5, AGL(1,5): 380 to 1008).
// Then every cycle type of order 3 to 120 at 15, 18, 20, 22, 24 and 25 numbers (one permutation,
// 6 s, one thread, seed 1; the best eight or so again with seeds 2 and 3, 10 s): at 20, cycles of
// 10, 5 and 5 (370, 380, 370; the turns in use 418 and 420 in the same scan); at 24, of 16, 4, 2
// and 2 (788, 766, 766; the turns 920 to 989); at 25, of 15, 5 and 5 (950, 990, 950; the turns
// 1154 to 1200). In 60 s, 2 threads, with the others: 20 numbers 370 against 380, 24: 766 against
// 792, 25: 950 against 975. At 15, 18 and 22 no cycle type beat the groups in use (99, 231 and
// 595 at best against 99, 231 and 572), and the dihedral group on the cycles of a type did worse
// than the cycles alone (15: 110, 20: 430).
// At 26 to 35 (30 s, one thread, the search starting again when stuck): a few cycle types at 26 and
// 30, seeds 1 and 2, and at 28, 32 and 35 every type of cycles of five or more positions and order
// 5 to 60, seed 1. At 35, cycles of 20 and 15, 4395 against 4614 at best for the turn of 25 (60 s,
// 2 threads: 4345 against 4513, and the same with cycles of 25 and 10 as well; 5 s: 4765 against
// 5440); a group of its own, searched alone, has since done better there (GrupoSolo). The best types
// at 28, 30 and 32 paid only alone (GrupoSolo, where other groups have since replaced them at all
// three); at 26 the best (15, 5 and 5: 1195) left the 60-second size as it was (1175).
std::vector<std::vector<optimizacion::Orbitas::Permutacion>> GruposDeUnTamano(int n) {
    using optimizacion::Orbitas;
    switch (n) {
        case 15:
            return {{Orbitas::Bloques(15, 5)}};
        case 18:
            return {{Orbitas::Bloques(18, 2, 14)}};
        case 20:
            return {{Orbitas::Ciclos(20, {10, 5, 5})}};
        case 22:
            return {Orbitas::Diedro(22, false)};
        case 24:
            return {Orbitas::Diedro(24, true), {Orbitas::Ciclos(24, {16, 4, 2, 2})}};
        case 25:
            return {{Orbitas::Ciclos(25, {15, 5, 5})}};
        default:
            return {};
    }
}

// The rotations of a tetrahedron (A4) acting on its six edges 01, 02, 03, 12, 13 and 23: a third
// of a turn about vertex 3 and a half turn swapping 0 with 1 and 2 with 3.
const std::vector<optimizacion::Orbitas::Imagenes> kTetraedro{{3, 0, 4, 1, 5, 2}, {0, 4, 3, 2, 1, 5}};

// The four-group Z2 x Z2 acting on itself.
const std::vector<optimizacion::Orbitas::Imagenes> kKlein{{1, 0, 3, 2}, {2, 3, 0, 1}};

// A transitive group of order 72 on 36 positions, Z2 x ((Z2 x Z2) : Z9), by two generators.
const std::vector<optimizacion::Orbitas::Imagenes> kOrden72{
    {34, 35, 33, 32, 0,  1,  2,  3,  7,  6,  4,  5,  10, 11, 8,  9,  14, 15,
     13, 12, 19, 18, 16, 17, 23, 22, 20, 21, 25, 24, 27, 26, 28, 29, 31, 30},
    {15, 14, 12, 13, 16, 17, 18, 19, 21, 20, 23, 22, 24, 25, 27, 26, 31, 30,
     29, 28, 33, 32, 35, 34, 0,  1,  2,  3,  4,  5,  6,  7,  11, 10, 9,  8}};

// Sizes whose best group pays only when it has every thread's time, starting again from a new
// random cover when stuck as up to 25 numbers: among the others taking turns it gets a share too
// small to get there.
//  - 28 numbers, cycles of 15, 5 and 5: in 60 s, 2 threads, seeds 1 / 2, 1705 / 1705 against
//    1784 / 1784 for every group taking turns (alone without restarts 1790, every group with
//    restarts 1784). Starting again after 300,000 or 3,000,000 steps without a smaller cover in
//    place of kReinicioOrbitas: 1830 and 1745. In 5 s it is behind (2060 against 1881).
//  - 30, 32 and 35: groups acting on the numbers as on pairs (Orbitas::Rejilla), found by running
//    on one thread with restarts every transitive group of n - 3 to n positions and order 10 to 200
//    (400 at 32 and 35; at 32 also 27 and 28 positions, at 35 also 30 and 31), the other positions
//    kept, and at 26, 28 and 32 sums of up to three actions of Z_a x F21, Z_a x A4, Z_a x F20,
//    Z_a x F39, Z_a x F42, F55, A5 and PSL(2, 7), at most 25 of each group (10 to 20 s): Z5 x A4 on
//    30 (2160 against 2260 for the cycles of 15, 10 and 5 used before), Z3 x F21 on 21 of 32 with
//    copies of F21's 7 points and Z3's 3 (2877 in 15 s against 2996 for Z4 x F21 on 28 of them and
//    3120 for the cycles of 10, 10, 6 and 6), Z5 x F21 on 35 (4130 against 4415 for the cycles of
//    20 and 15). F21 is the affine maps of Z7 with multiplier 2, A4 the rotations of a tetrahedron
//    on its edges. In 60 s, 2 threads, seeds 1 / 2: 30 numbers 2160 / 2160 against 2210 / 2210;
//    32: 2877 / 2877 against 3120 / 3100; 35: 4060 / 4060 against 4345 for every group taking turns
//    (4200 with Z5 x F21 among them). In 10 minutes 2130, 2877 and 4060 (2185, 3060 and 4345
//    before); in 30 s 2190, 2898 and 4130; in 5 s 2520, 3066 and 4410, against 2275, 3546 and 4765
//    in earlier runs: slower to start at 30, but far below the greedy's 2932.
//  - At 28, Z3 x F21 on 21 with a copy of F21's 7 points gave 1722 in 60 s (seeds 1, 2 and 3) and
//    in 90 s against 1705 for the cycles, but 1680 in 120 s, 1638 in 5 and in 10 minutes, where the
//    cycles stay at 1705; the cycles on one thread and it on the other gave 1722 / 1705 and 1680.
//    Since the best system is merged at the end (kRondasFusiones), Z3 x F21 with the copy gives
//    as much at 30 and 60 s as well (the benchmark, seeds 1 / 2: 1712 / 1691 against 1700 / 1700
//    for the cycles at both budgets), and far more in 5 s (1785 / 1712 against 2060 / 2055): it
//    is used at every budget.
//  - 27, 29, 31, 33 and 34, which the scans above had left out: at 15 s on one thread with
//    restarts, Z_a x H on a·b of the numbers as pairs (H the affine maps of Z_b with multiplier m,
//    or A4), with and without copies of either factor's points, for b = 5, 7, 9, 11, 13 and every
//    a and m that leave at most six numbers kept (145 groups); every type of cycles of five or more
//    positions and order 5 to 60 on n - 3 to n of them (273, 10 s); every transitive group of n - 3
//    to n positions and order 10 to 200 (275). Best: Z5 x Z5 on 25 of 27 (1425, the product of
//    turns that takes turns with the others there), Z3 x F21 on 21 with a copy of F21's 7 points at
//    29 (1974), a transitive group of order 60 on 30 of 31 (2535; Z5 x A4 as at 30 has as many
//    orbits), Z2 x F55 on 22 with a copy of F55's 11 points at 33 and 34 (3410 and 3850; F55 the
//    affine maps of Z11 with multiplier 3); the best cycles 2102, 2740, 3798 and 4340 at 29 to 34.
//    In 60 s, 2 threads, seeds 1 / 2 / 3, against every group taking turns (seed 1): 27 numbers
//    1425 / 1425 / 1425 against 1450; 29: 1890 / 1890 / 1890 against 2088; 31: 2565 / 2565 / 2565
//    against 2823 (Z3 x F21 with the copy: 2667 / 2590 / 2590); 33: 3410 / 3465 / 3465 against
//    3692; 34: 3850 / 3850 / 3905 against 4037. At 31, Z5 x A4 is slow to start (15 s: 2850, where
//    Z3 x F21 with the copy has 2674; 30 s: 2565 against 2674). In 5 s: 1425, 1890, 2850, 3520 and
//    3960, against the greedy's 1843, 2531, 3386, 4453 and 5056.
//  - 36 to 40, where the groups took turns: at 15 s on one thread with restarts, the pairs above
//    with b = 8 as well (159 groups), then every transitive group of n - 3 to n positions and order
//    10 to 200 (970, 10 s), the best four of each size again for 60 s with seeds 1 and 2. Best:
//    at 36 a transitive group of order 72, Z2 x ((Z2 x Z2) : Z9) (kOrden72: 4248 / 4284, Z6 x A4
//    4464 / 4464); at 37 Z4 x F27 on 36 as pairs, one number kept (5112 / 5292; F27 the affine
//    maps of Z9 with multiplier 4); at 38 Z2 x Z2 x F27, two kept (6060 / 6012, Z4 x F21 with a
//    copy of F21's points 6321 / 6433); at 39 Z4 x F21 on 28 with copies of both factors' points
//    (6804 / 6860, the best transitive 7011 / 7164); at 40 Z5 x F21 on 35 with a copy of Z5's
//    points (7210 / 7245, the best transitive, of order 160, 7520 / 7520). In 60 s, 2 threads,
//    seeds 1 / 2 / 3, against every group taking turns (seed 1): 36 numbers 4248 / 4284 / 4248
//    against 5170; 37: 5112 / 5112 / 5112 against 5831; 38: 6012 / 6012 / 6012 against 6621; 39:
//    6804 / 6832 / 6720 against 7476; 40: 7210 / 7245 / 7210 against 8457. In 5 s: 4284, 5112,
//    6300, 6888 and 7350, against the greedy's 6488, 7300, 8187, 9177 and 10236.
//  - 41 to 50 the same way, the pairs only (326 groups with Z4, Z2 x Z2 and Z5 x F27 as well, 15 s;
//    the best three of each size again for 60 s, seed 1), each against every group taking turns in
//    60 s, 2 threads, seed 1 (the optimiser's time alone): 41 numbers, Z4 x F21 on 28 with copies
//    of both factors' points, 8176 against 9674; 42 and 43, Z6 x F42 on 42 (F42 the affine maps of
//    Z7 with multiplier 3), 9072 against 10948 and 10374 against 12065; 44 and 46, Z4 x F55 on 44,
//    11000 against 13937 and 13640 against 18124; 45, Z5 x F27 on 45, 12105 against 16132; 47, Z3 x
//    F55 on 33 with a copy of F55's points, 14806 against 19975; 48, Z6 x F42 with a copy of Z6's
//    points, 15834 against 21808; 49, Z3 x F55 with copies of both factors' points, 17556 against
//    23952; 50, Z2 x Z2 x F27 with copies of both factors' points, 19278 against 26100. Seed 2:
//    8386, 9282, 10584, 11000, 12645, 13640, 14773, 15666, 18128 and 19206. In 5 s the sizes up to
//    48 beat the greedy (9094 of 11379 at 41 to 16170 of 22375 at 48); at 49 and 50 the search from
//    its random cover was not yet below the greedy's 24408 and 26592 (scratch driver, the
//    optimiser alone; 10 s: 19437 and 22278).
//    At 50, Z3 x F55 with both copies, three numbers kept, starts far sooner, and
//    then steadily where Z2 x Z2 x F27 depends on the seed (one thread, restarts, 3.5 s: 20142 /
//    19767 against 27216 / 27396 for seeds 1 / 2; 10 s: 19855 / 19250 against 21180 / 23724;
//    60 s: 19580 / 19250 against 19278 / 22122); it is used. The benchmark, 2 threads, the
//    greedy's time counted, seeds 1 / 2, before the merging at the end: 5 s 19767 / 19767, 60 s
//    19250 / 19085, where Z2 x Z2 x F27 gave the greedy's 26592 in 5 s and 19278 in 60 s (seed 1).
//    The best five of each size from 41 to 48 again, one thread, 30 s, seeds 2 and 3: at 45, Z5 x
//    F27 gave 14715 / 15975, Z2 x Z2 x F27 with a copy of F27's points 12240 / 12168; in 60 s, 2
//    threads (the optimiser alone), seeds 1 / 2 / 3: 12195 / 12075 / 12075 against 12105 / 12375 /
//    12375, and in 5 s 12336 / 12284 / 15043 against 12780 / 16020 / 16020: it is used. At the
//    other sizes the groups in use came first or within the seeds' spread (41: Z5 x F21 with Z5's
//    copy, 8250 / 8211 / 8211 in 60 s against 8176 / 8260 / 8260). The benchmark at 45, seeds
//    1 / 2: 12195 / 12075 in 60 s, 12375 / 12336 in 5 s.
//    At 49, Z3 x F55 with F55's copy only and five numbers kept (47's group) starts far sooner than
//    with both copies (one thread, restarts, 10 s, seeds 1 / 2: 17985 / 18832 against 20097 /
//    23848; 60 s: 17644 / 17534 against 17556 / 18271): it is used. The benchmark, seeds 1 / 2: 5 s
//    19138 / 19602 against 23687 / 23304, 30 s 17644 / 17497 against 17394 / 18722, 60 s 17534 /
//    17395 against 17394 / 17971.
//  - The other groups found nothing at 26 and 28 (1175 and 1722 at best against 1175 and 1740), nor
//    at 15 (transitive on 12 to 15 positions, order up to 100,000: 105 against 99) or 18 to 25
//    (transitive on n - 3 to n positions, order 6 to 200, 10 s: 252, 380, 609 and 975 at 18, 20, 22
//    and 25 against 231, 370, 572 and 950 for the groups in GruposDeUnTamano in the same run).
std::vector<optimizacion::Orbitas::Permutacion> GrupoSolo(int n) {
    using optimizacion::Orbitas;
    switch (n) {
        case 27:
            return Orbitas::Producto(27, {5, 5});
        case 28:
        case 29:
            return Orbitas::Rejilla(n, Orbitas::Afin(3, 1), Orbitas::Afin(7, 2), true);
        case 30:
        case 31:
            return Orbitas::Rejilla(n, Orbitas::Afin(5, 1), kTetraedro);
        case 32:
            return Orbitas::Rejilla(32, Orbitas::Afin(3, 1), Orbitas::Afin(7, 2), true, true);
        case 33:
        case 34:
            return Orbitas::Rejilla(n, Orbitas::Afin(2, 1), Orbitas::Afin(11, 3), true);
        case 35:
            return Orbitas::Rejilla(35, Orbitas::Afin(5, 1), Orbitas::Afin(7, 2));
        case 36:
            return Orbitas::Generado(36, kOrden72);
        case 37:
            return Orbitas::Rejilla(37, Orbitas::Afin(4, 1), Orbitas::Afin(9, 4));
        case 38:
            return Orbitas::Rejilla(38, kKlein, Orbitas::Afin(9, 4));
        case 39:
            return Orbitas::Rejilla(39, Orbitas::Afin(4, 1), Orbitas::Afin(7, 2), true, true);
        case 40:
            return Orbitas::Rejilla(40, Orbitas::Afin(5, 1), Orbitas::Afin(7, 2), false, true);
        case 41:
            return Orbitas::Rejilla(41, Orbitas::Afin(4, 1), Orbitas::Afin(7, 2), true, true);
        case 42:
        case 43:
            return Orbitas::Rejilla(n, Orbitas::Afin(6, 1), Orbitas::Afin(7, 3));
        case 44:
        case 46:
            return Orbitas::Rejilla(n, Orbitas::Afin(4, 1), Orbitas::Afin(11, 3));
        case 45:
            return Orbitas::Rejilla(45, kKlein, Orbitas::Afin(9, 4), true);
        case 47:
        case 49:
            return Orbitas::Rejilla(n, Orbitas::Afin(3, 1), Orbitas::Afin(11, 3), true);
        case 48:
            return Orbitas::Rejilla(48, Orbitas::Afin(6, 1), Orbitas::Afin(7, 3), false, true);
        case 50:
            return Orbitas::Rejilla(50, Orbitas::Afin(3, 1), Orbitas::Afin(11, 3), true, true);
        default:
            return {};
    }
}

// The orbits of S under each group and their lists, kept in `grupos` and `instancias`; a group that
// does not map S onto itself, or whose lists would not fit, is left out.
void ConstruirOrbitas(const Optimizacion& o,
                      const std::vector<std::vector<optimizacion::Orbitas::Permutacion>>& conjuntos,
                      std::vector<std::unique_ptr<optimizacion::Orbitas>>& grupos,
                      std::vector<std::unique_ptr<optimizacion::Instancia>>& instancias) {
    for (const auto& generadores : conjuntos) {
        auto grupo = std::make_unique<optimizacion::Orbitas>();
        auto x = std::make_unique<optimizacion::Instancia>();
        if (!grupo->Construir(o.universo, generadores) ||
            !optimizacion::InstanciaOrbital(o.universo, *grupo, kMaximoIncidencias, *x))
            continue;
        grupos.push_back(std::move(grupo));
        instancias.push_back(std::move(x));
    }
}

// Which searches run, chosen by measurement on full systems (2 threads, 8 to 60 s):
//  - m = 4, every bet to be covered: the weighted search (busqueda_pesos.h). On up to 14
//    numbers over the bets themselves (10: 14, 14: 69 bets, against 20 and 77 over orbits),
//    from a random start, which gets there sooner (14 numbers in 20 s: 69, from the greedy's
//    system 72; in 60 s both 69).
//    From 15 numbers up over orbits (16: 144, 20: 400, 25: 1025, where the annealing gave
//    144, 440 and 1225), and which group pays differs with n: the turn of all positions, the
//    turn of all but the last one, or the turns of blocks of at least five positions at once
//    (15: 105, 112, 100 for three blocks; 16: 144, 135, 112 for two blocks; 20: 400, 418, 430;
//    in 60 s, every group in turn against the two turns: 15: 100/105, 16: 112/135, 18: 243/252).
//    Every thread tries every group in turn (busqueda_alterna.h): which one pays is not known
//    beforehand. Besides the turns of all and of all but one, three groups that act on part of the
//    positions gave smaller systems from 24 numbers up, and only there (8 s, one thread, seed 1):
//    Z5 x Z5 on 25 positions (25 numbers: 975 against 1175 for the whole turn; 26: 1175 against
//    1430), Z3 x Z6 on 18 (28: 1825 against 1988; 30: 2588 against 2730), and the turn of about
//    seven tenths of the positions (30: 2422 with 21 of them; 24: 919 with 18, against 984). Z2 x
//    Z2 x Z2, Z3 x Z3, Z4 x Z4, Z3 x Z3 x Z3 and the turn of 15 to 20 positions of 30 did not. In
//    60 s, 2 threads, against taking the two turns alternately (same machine, next to each other):
//    24 numbers 920 against 966, 25: 975 against 1025, 26: 1175 against 1400; 15, 20 and 22
//    unchanged (100, 380, 609), 18: 247 against 243 (so they start at 24, kMinimoParciales, and 18
//    is back at 243); 28 and 30: 1784 and 2401, where the two turns had given 1960 and 2697 the day
//    before. At 15, 18, 22 and 24 one more group each (GruposDeUnTamano). Over orbits the search settles
//    within a second or two into one of a few sizes, and which one depends on its start (22 numbers, ten
//    seeds for 3 s: 572 four times, 704 to 726 the other six), so up to 25 numbers it starts again
//    from a new random cover when stuck (kReinicioOrbitas). In 60 s, 2 threads, with the groups of
//    one size and the restarts: 15 numbers 99 against 100, 18: 231 against 243, 22: 572 against
//    609, 24: 792 against 920 (with both dihedral groups there, 792 to 920 over three runs); 16,
//    20, 25 and 26 to 35 unchanged (35: 4613 with and without restarts; 4513 on another day).
//    Beyond 25 the searches keep finding smaller covers for minutes (30 numbers: 2401 in 60 s,
//    2359 in 10 minutes), which restarts could cut short, and they gained nothing there: they
//    stop at 25 (kMaximoReinicio), except at the sizes searched over one group alone (GrupoSolo).
//    An S the groups do not map onto itself (a filtered system) gets the weighted search
//    over its bets when its lists fit in memory (counted pairs, up to 2^26), starting from `inicio`
//    rather than from a cover of its own: filtered systems of 25 to 40 numbers are large enough
//    that the search spends its first seconds just getting back down to the greedy's size (5 s, 2
//    threads, against the random start in the same run: 25 numbers 40 % kept: 973/978 of the
//    greedy's 1039; 30 at 20 %: 1831/1854 of 2006; 35 at 10 %: 3031/3037 of 3396; 40 at 5 %:
//    4497/4553 of 5174). A random sample of the picked bets for the drop (in place of the full
//    scan) made more steps but worse systems there (20 s: 25 numbers 1000 against 965; 30: 1902
//    against 1847), and so did taking only candidates whose surroundings changed since they were
//    dropped (no gain beyond noise): neither was kept. Nor were, on 40 numbers at 40 % (20 s, one
//    thread, against 8,345 in the same conditions): a greedy cover of the search's own as its start
//    (the bet covering most open bets each time: 8,400, where the reduction's gives 8,360; 30
//    numbers at 20 %: 2,012 against 2,006), dropping the picked bet that the added one relieved
//    most (8,358), or adding without dropping while more than 20 or 100 bets are open (the working
//    size grew to about 9,000; 8,345). Scaling every weight down to 3/10 every 20,000 or 200,000
//    steps (as some weighted searches do) left worse systems (25 numbers at 40 %, 6 million steps
//    from the greedy's system: 1,029 and 979 bets against 957 without).
//  - otherwise (m = 3 and 2, percentage and number targets) the annealing from `inicio`,
//    which beat the weighted search there (20 numbers, m = 3: 37 against 38; over orbits 40)
//    and needs no lists. On full systems at m = 3 and 2 it has the system put together from
//    parts (above) to beat, which it does up to about 16 numbers.
//  - m = 3 on a full system of up to 18 numbers, every bet to be covered: the weighted search
//    as well (60 s, 2 threads: 18 numbers 23 bets over the bets against the annealing's 24; 10
//    to 16 the same, 2, 6, 10, 13 and 14). Over the orbits of the turns it was far worse (10 s,
//    one thread: 34 to 39, 24 with blocks of 6 or 3, against 23 over the bets), but at 18 a swap
//    of seven pairs that keeps four positions (kMinimoParejasTres) gives 22 within 3 s on one
//    thread for each of seven seeds, where over the bets three seeds in 40 s, with or without
//    restarts, gave 23 (and one 22 at 23 s); eight pairs with two kept gave 22 as well, nine
//    pairs or triples of positions 24. The swaps gave more at 15, 16 and 17 (14, 16 and 18 to 20,
//    against 13, 14 and 18 over the bets), so only 18 takes them.
// The groups and lists are kept in `grupos` and `instancias`, which the searches refer to.
std::vector<std::unique_ptr<Buscador>> ElegirBusquedas(
    Optimizacion& o, std::vector<std::unique_ptr<optimizacion::Orbitas>>& grupos,
    std::vector<std::unique_ptr<optimizacion::Instancia>>& instancias) {
    using optimizacion::Orbitas;
    const PeticionOptimizacion& pet = o.pet;
    const bool completo = o.C == CoeficienteBinomial(pet.n, 5);
    const bool pesos = (pet.m == 4 || (pet.m == 3 && completo && pet.n <= kMaximoPesosTres)) &&
                       !o.meta.tamanoFijo && o.meta.permitidas == 0 && !pet.fallarMovimientos;
    std::vector<std::vector<Orbitas::Permutacion>> conjuntos;
    if (pesos && pet.m == 3 && pet.n >= kMinimoParejasTres) {
        const int parejas = (pet.n - 4) / 2;
        conjuntos.push_back({Orbitas::Bloques(pet.n, parejas, 2 * parejas)});
    }
    std::vector<Orbitas::Permutacion> solo = GrupoSolo(pet.n);
    const bool grupoSolo = pesos && pet.m == 4 && !solo.empty();
    if (grupoSolo) {
        o.grupoSolo = solo;
        conjuntos = {std::move(solo)};
    } else if (pesos && pet.m == 4 && pet.n >= kMinimoOrbitas) {
        conjuntos = {{Orbitas::Giro(pet.n, pet.n)}, {Orbitas::Giro(pet.n, pet.n - 1)}};
        for (int k = 2; pet.n <= kMaximoBloques && pet.n / k >= kMinimoBloque; ++k)
            if (pet.n % k == 0) conjuntos.push_back({Orbitas::Bloques(pet.n, k)});
        for (std::vector<Orbitas::Permutacion>& g : GruposDeUnTamano(pet.n))
            conjuntos.push_back(std::move(g));
        if (pet.n >= kMinimoParciales) {
            conjuntos.push_back({Orbitas::Giro(pet.n, (7 * pet.n + 5) / 10)});
            for (const std::vector<int>& factores : kProductos)
                if (auto g = Orbitas::Producto(pet.n, factores); !g.empty())
                    conjuntos.push_back(std::move(g));
        }
    }
    ConstruirOrbitas(o, conjuntos, grupos, instancias);
    if (pesos && instancias.empty()) {
        // Building the lists of a large filtered system takes seconds: the progress goes on and a
        // stop is heard meanwhile.
        auto siguienteAviso = Reloj::now();
        auto seguir = [&] {
            if (Reloj::now() < siguienteAviso) return true;
            siguienteAviso = Reloj::now() + std::chrono::milliseconds(200);
            if (o.obs.Detener()) return false;
            o.obs.MostrarOptimizacion(o.AvanceSinBusquedas());
            return true;
        };
        auto x = std::make_unique<optimizacion::Instancia>();
        if (optimizacion::InstanciaPlana(o.universo, kMaximoIncidencias, *x, seguir))
            instancias.push_back(std::move(x));
    }
    const bool alternar = grupos.size() > 1;
    const int64_t reinicio = pet.n <= kMaximoReinicio || grupoSolo ? kReinicioOrbitas : 0;
    std::vector<std::unique_ptr<Buscador>> busquedas;
    for (int h = 0; h < o.hilos; ++h) {
        const uint64_t semilla = pet.semilla + static_cast<uint64_t>(h);
        if (alternar) {
            std::vector<std::unique_ptr<Buscador>> partes;
            for (const auto& x : instancias)
                partes.push_back(
                    std::make_unique<optimizacion::BusquedaPesos>(*x, semilla, 0, false, reinicio));
            busquedas.push_back(std::make_unique<optimizacion::BusquedaAlterna>(std::move(partes), kTramo));
        } else if (!instancias.empty()) {
            const std::size_t k = static_cast<std::size_t>(h) % instancias.size();
            busquedas.push_back(std::make_unique<optimizacion::BusquedaPesos>(
                *instancias[k], semilla, 0, grupos.empty() && !completo, grupos.empty() ? 0 : reinicio));
        } else {
            busquedas.push_back(
                std::make_unique<Busqueda>(o.universo, o.meta, semilla, pet.fallarMovimientos));
        }
    }
    return busquedas;
}

// How far the searches of one phase may go: until `hasta` seconds of the budget and `movimientos`
// moves each (0: no such limit).
struct Tramo {
    double hasta = 0;
    int64_t movimientos = 0;
};

// Runs the searches to the end of their stretch or a stop, checking their results as they come,
// then puts the final result into `o.res` when it is better than what is there, merged first when
// `fusionar` (a cover of every bet of S is wanted and the searches ran over orbits).
void BuscarYElegir(Optimizacion& o, const std::vector<std::unique_ptr<Buscador>>& busquedas,
                   const std::vector<int32_t>& filasInicio, bool fusionar, Tramo tramo) {
    ResultadoOptimizacion& res = o.res;
    // Checks a search's result; only a result the check confirms, and better than `destino`, counts.
    std::vector<int64_t> versionVista(busquedas.size(), 0);
    auto examinar = [&](std::size_t h, Comprobado& destino) {
        const Buscador::Instantanea inst = busquedas[h]->Mejor();
        if (inst.version == versionVista[h]) return false;
        versionVista[h] = inst.version;
        const auto tamano = static_cast<int32_t>(inst.apuestas.size());
        const Clave reclamada = ClaveDe(o.meta, tamano, inst.descubiertas);
        if (!(reclamada < destino.clave)) return false;
        TablaApuestas tabla = Filas(o.S, inst.apuestas);
        const ComprobacionCobertura c = o.comprobador.Comprobar(tabla, tabla.Filas());
        if (!c.valida || o.C - c.cubiertas != inst.descubiertas || !o.CumpleTamano(tamano)) {
            ++res.rechazados;
            return false;
        }
        destino = Comprobado{std::move(tabla), c.cubiertas, reclamada};
        return true;
    };
    auto avance = [&] {
        AvanceOptimizacion a = o.AvanceSinBusquedas();
        a.actual = INT32_MAX;
        a.movimientos = res.movimientos;  // of the searches that ran before these
        for (const auto& b : busquedas) {
            a.actual = std::min(a.actual, b->TamanoActual());
            a.movimientos += b->Movimientos();
        }
        return a;
    };
    // Checking a large system takes a while: while the searches run, not more than a tenth of the
    // time goes to it.
    auto siguienteComprobacion = o.t0;
    optimizacion::EjecutarBusquedas(busquedas, filasInicio, tramo.movimientos, [&](std::atomic<bool>& parar) {
        if (o.obs.Detener()) {
            res.detenido = true;
            parar = true;
        }
        const auto ahora = Reloj::now();
        if (tramo.hasta > 0 && o.Segundos() >= tramo.hasta) parar = true;
        if (!parar && ahora >= siguienteComprobacion) {
            for (std::size_t h = 0; h < busquedas.size(); ++h)
                if (examinar(h, o.mejor))
                    o.obs.PublicarOptimizacion(o.mejor.tabla.Filas(), o.mejor.cubiertas);
            siguienteComprobacion = Reloj::now() + (Reloj::now() - ahora) * 10;
        }
        o.obs.MostrarOptimizacion(avance());
    });

    // The final choice depends only on where every search ended, so a fixed seed and move budget
    // repeat it: the best checked final result, the first search winning ties.
    std::fill(versionVista.begin(), versionVista.end(), 0);
    Comprobado final{res.apuestas, res.cubiertas, o.claveRes};
    for (std::size_t h = 0; h < busquedas.size(); ++h) examinar(h, final);
    // A result checked during the run can only beat the final ones when a search went wrong, or
    // when it is the system put together from parts and no search came down to it.
    if (o.mejor.clave < final.clave) final = std::move(o.mejor);
    if (fusionar && final.cubiertas == o.C) {
        const std::vector<int32_t> filas = FilasEnS(o.universo, final.tabla);
        // Short enough not to ask for a stop: 100 rounds take 0.2 s at 50 numbers.
        const std::function<bool()> seguir = [&] {
            return o.pet.segundos <= 0 || o.Segundos() < o.pet.segundos;
        };
        if (std::find(filas.begin(), filas.end(), -1) == filas.end()) {
            const std::vector<int32_t> juntas =
                optimizacion::Fusionar(o.universo, filas, kRondasFusiones, o.pet.semilla, seguir);
            if (juntas.size() < filas.size()) TomarSiCubreYMejora(o, juntas, final);
        }
    }

    for (const auto& b : busquedas) res.movimientos += b->Movimientos();
    if (final.clave < o.claveRes) {
        o.claveRes = final.clave;
        res.apuestas = final.tabla;
        res.cubiertas = final.cubiertas;
        o.obs.PublicarOptimizacion(res.apuestas.Filas(), res.cubiertas);
    }
    o.mejor = std::move(final);  // the result to beat for any searches that run after these
    res.mejorado = o.claveRes < o.claveInicio;
    res.cumple = (o.meta.tamanoFijo ? true : res.cubiertas >= o.C - o.meta.permitidas) &&
                 o.CumpleTamano(res.apuestas.Filas());
    AvanceOptimizacion a = avance();
    a.mejor = res.apuestas.Filas();
    a.mejorCubiertas = res.cubiertas;
    o.obs.MostrarOptimizacion(a);
}

// The subgroups a search over one group's orbits goes on with: the one without its last generator
// and the one without its first. A system the group maps onto itself is a union of their orbits
// too, which are smaller, so a search over them can start from it and take away parts of its
// orbits. For the groups acting on the numbers as pairs (Orbitas::Rejilla) they are A x the turns
// of B (without B's multiplier) and B (without A). From the best system of 45 s over the group's
// orbits (one thread, restarts, seed 1), 15 s over the orbits of each: without the last 28
// numbers 1722 became 1708, 29: 1932, 1890; 32: 2968, 2926; 35: 4130, 4060; 38: 6084, 6048; 40:
// 7280, 7210; 42: 9156, 9030; 47: 15136, 14883; 48: 16212, 15750; without the first 33: 3410,
// 3355; 34: 3850, 3795; at 31, 37, 39, 44 and 46 neither gave a bet fewer.
// In the optimiser (the benchmark, 2 threads, the last quarter of the time on the subgroups, one
// on each thread, against the group for all of it; seeds 1 / 2 at 60 s, seed 1 at 30 s):
// 28 numbers 1689 / 1689 against 1712 / 1691, 30 s 1689 against 1712; 33: 3300 / 3245 against
// 3410 / 3366, 30 s 3355 against 3410; 34: 3740 / 3740 against 3850 / 3850, 30 s 3795 against
// 3850; 36: 4221 / 4268 against 4245 / 4276, 30 s 4221 against 4245; 38: 5939 / 6012 against
// 6012 / 6012, 30 s 5939 against 6072; 50: 19052 / 19013 against 19225 / 19085, 30 s 19052
// against 19225 (SubgruposPagan). Elsewhere it cost more than it gave: 31 numbers 2545 / 2541
// against 2565 / 2565 at 60 s but 2700 against 2565 at 30 s, where the group is slow to start;
// 32: 2877 / 2877 against 2856 / 2856; 39: 6817 / 6762 against 6771 / 6754; 49: 17611 / 17403
// against 17534 / 17395; 27, 29, 35, 40 and 45 the same sizes; 41 to 48 (30 s, seed 1, scratch
// driver) the same sizes or up to 32 bets more (48: 15472 against 15440). In 5 s the group needs
// all of it (36 numbers: 4608 against 4269; 45: 14436 against 13134; 49: 23518 against 19932),
// hence kSegundosSubgrupos.
std::vector<std::vector<optimizacion::Orbitas::Permutacion>> Subgrupos(
    const std::vector<optimizacion::Orbitas::Permutacion>& generadores) {
    if (generadores.size() < 2) return {};
    return {{generadores.begin(), generadores.end() - 1}, {generadores.begin() + 1, generadores.end()}};
}

// Searches over the orbits of the subgroups, thread h over those of subgroups[h mod their number],
// each from the result as it stands, to the end of `tramo`; then picks and merges as BuscarYElegir.
void BuscarEnSubgrupos(Optimizacion& o,
                       const std::vector<std::vector<optimizacion::Orbitas::Permutacion>>& subgrupos,
                       bool fusionar, Tramo tramo) {
    std::vector<std::unique_ptr<optimizacion::Orbitas>> grupos;
    std::vector<std::unique_ptr<optimizacion::Instancia>> instancias;
    ConstruirOrbitas(o, subgrupos, grupos, instancias);
    // Bets of a start that are not in S have no orbit: the search covers what they covered.
    std::vector<int32_t> filas = FilasEnS(o.universo, o.res.apuestas);
    filas.erase(std::remove(filas.begin(), filas.end(), -1), filas.end());
    std::vector<std::unique_ptr<Buscador>> busquedas;
    for (int h = 0; h < o.hilos && !instancias.empty(); ++h)
        busquedas.push_back(std::make_unique<optimizacion::BusquedaPesos>(
            *instancias[static_cast<std::size_t>(h) % instancias.size()],
            o.pet.semilla + static_cast<uint64_t>(h), 0, true));
    BuscarYElegir(o, busquedas, filas, fusionar, tramo);
}

}  // namespace

ResultadoOptimizacion Optimizar(const TablaApuestas& S, const TablaApuestas& inicio,
                                const PeticionOptimizacion& pet, ObservadorOptimizacion& obs) {
    ResultadoOptimizacion res;
    res.inicial = inicio.Filas();
    res.apuestas = OrdenarFilas(inicio);
    Optimizacion o(S, pet, obs, res);
    std::vector<int32_t> filasInicio;
    if (!Preparar(o, inicio, filasInicio)) return res;
    // Nothing can be better: everything covered by N bets or fewer, or a single bet meeting the target.
    const bool optimo = o.C == 0 || (o.meta.tamanoFijo ? res.cumple && res.cubiertas == o.C
                                                       : res.cumple && inicio.Filas() <= 1);
    if (optimo || pet.m >= 5) return res;

    o.hilos = pet.hilos > 0 ? pet.hilos : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    o.t0 = Reloj::now();
    ProbarSistemaPorPartes(o);
    if (obs.Detener()) {
        res.detenido = true;
        if (o.mejor.clave < o.claveInicio) {
            res.apuestas = std::move(o.mejor.tabla);
            res.cubiertas = o.mejor.cubiertas;
            res.mejorado = true;
        }
        return res;
    }
    std::vector<std::unique_ptr<optimizacion::Orbitas>> grupos;
    std::vector<std::unique_ptr<optimizacion::Instancia>> instancias;
    const auto busquedas = ElegirBusquedas(o, grupos, instancias);
    const bool fusionar = !grupos.empty() && !o.meta.tamanoFijo && o.meta.permitidas == 0;
    const double T = pet.segundos;
    const Tramo todo{fusionar && T > 0 ? T - std::min(kSegundosFusiones, T * kFraccionFusiones) : T,
                     pet.movimientos};
    // A budget splits between the group and its subgroups; a search that runs until stopped keeps
    // the group throughout.
    const auto subgrupos = SubgruposPagan(pet.n) && (T >= kSegundosSubgrupos || pet.movimientos > 0)
                               ? Subgrupos(o.grupoSolo)
                               : std::vector<std::vector<optimizacion::Orbitas::Permutacion>>{};
    if (subgrupos.empty()) {
        BuscarYElegir(o, busquedas, filasInicio, fusionar, todo);
        return res;
    }
    // Each part of a budget of moves gets at least one, so that neither means "no limit".
    const int64_t movimientosGrupo =
        pet.movimientos > 0
            ? std::max<int64_t>(
                  1, static_cast<int64_t>(static_cast<double>(pet.movimientos) * (1 - kFraccionSubgrupos)))
            : 0;
    const int64_t movimientosSubgrupos =
        pet.movimientos > 0 ? std::max<int64_t>(1, pet.movimientos - movimientosGrupo) : 0;
    BuscarYElegir(o, busquedas, filasInicio, false, Tramo{T * (1 - kFraccionSubgrupos), movimientosGrupo});
    if (!res.detenido) BuscarEnSubgrupos(o, subgrupos, fusionar, Tramo{todo.hasta, movimientosSubgrupos});
    return res;
}

}  // namespace orbimalla
