#pragma once
// Systems of every bet of n positions put together from small ones. Split the positions into at
// most P parts with P (m - 1) < 5: every bet then has at least m numbers in one part, so bets that
// share m numbers with every m-subset of every part, each taken inside its part, cover every bet.
// Covering the m-subsets of v positions is a small problem (C(v, m) targets, C(v, 5) candidates)
// that the weighted search solves in a second or two for the part sizes that matter, over the
// subsets themselves and over their orbits under a few groups in turn, and on 20 to 35 numbers the
// best split gives far smaller systems at three and two numbers than a search over all the bets
// finds (at four numbers only one part is possible, so nothing is gained). A part's cover may also
// be that of one position fewer with bets of the new position and four-subsets holding every
// (m - 1)-subset of the others, where that is smaller (18 positions at three: 68 + 26 = 94).
//
// Everything is searched here, at run time: the size found for every part size decides the split.
#include <cstdint>
#include <vector>

#include "optimization/optimizar.h"

namespace orbimalla::optimizacion {

struct PeticionPartes {
    int n = 0;
    int m = 3;
    uint64_t semilla = 1;
    int hilos = 1;
    // Every part search (one for each group of positions, on every thread) ends after this many
    // moves without a smaller cover (and at the latest after ten times as many), or when the time
    // budget (0 = none) is spent.
    int64_t sinMejora = 300000;
    double segundos = 0;
};

// The bets as masks over positions 0..n-1 (bit p for position p + 1), each once; empty when no
// split into several parts exists (m >= 4, or m < 2) or when Detener() answered true. The search
// behind it repeats itself for a fixed seed and thread count when no time budget is set. The
// observer is asked Detener() and shown MostrarOptimizacion() of every part search, about five
// times a second.
std::vector<uint64_t> SistemaPorPartes(const PeticionPartes& peticion, ObservadorOptimizacion& observador);

}  // namespace orbimalla::optimizacion
