#pragma once
// The optimiser for bets added to a system that stays as it is: some bets are fixed (they count as
// cover and never move), and from a list of candidates the search picks as few bets as it can so
// that every target set gets at least J numbers in common with a fixed or a picked bet. This is
// what a repair needs: the fixed bets are the player's system, the targets its holes.
//
// Targets are sets of 1..5 numbers, candidates and fixed bets sets of five, all as bit masks over
// numbers 0..63 (bit x-1 for number x). The search is a weighted local search over the picked bets:
// the cost of an uncovered target grows while it stays uncovered, a step swaps the picked bet whose
// loss costs least for the candidate covering a random uncovered target that gains most, and every
// full cover found is recorded before the search goes on with one bet fewer. Independent searches
// run on their own threads; the smallest checked cover wins. Every result is recounted from the
// masks alone before it is returned. With a fixed seed, thread count and move budget (and no time
// limit) the result is repeatable.
#include <cstdint>
#include <string>
#include <vector>

#include "optimization/optimizar.h"

namespace orbimalla {

struct PeticionCubiertaFija {
    std::vector<uint64_t> objetivos;   // the target sets
    std::vector<uint64_t> candidatos;  // five numbers each; repeated ones are used once
    std::vector<uint64_t> fijas;       // five numbers each
    std::vector<int32_t> inicio;       // indices of candidatos: a start that covers every target
    int J = 3;                         // numbers in common a target needs, 1..5

    double segundos = 0;      // time budget; 0 = none
    int64_t movimientos = 0;  // move budget of every search; 0 = none
    uint64_t semilla = 1;     // search i uses semilla + i
    int hilos = 0;            // independent searches; 0 = one per core
    int64_t sinMejora = 0;    // a search ends after this many moves without a smaller cover; 0 = never
    // Pairs (candidate, target it covers) the search may hold in memory; beyond it the start is
    // returned unchanged, with `demasiado` set.
    int64_t maximoIncidencias = int64_t{1} << 24;
};

struct ResultadoCubiertaFija {
    std::vector<int32_t>
        elegidos;            // indices of candidatos, ascending; the start when nothing better was found
    bool mejorado = false;   // fewer bets than the start
    bool cubre = false;      // the recount finds every target covered
    bool detenido = false;   // Detener() answered true
    bool demasiado = false;  // the instance exceeded maximoIncidencias: not searched
    int64_t movimientos = 0;
    int32_t rechazados = 0;  // results the recount refused
    std::string error;       // non-empty when the input is unusable
};

// Detener() of the observer is asked about five times a second; a stop keeps the best checked
// result. MostrarOptimizacion reports the sizes of the picked bets only.
ResultadoCubiertaFija OptimizarCubiertaFija(const PeticionCubiertaFija& peticion,
                                            ObservadorOptimizacion& observador);

// The recount: every target shares at least J numbers with a fixed bet or with one of `elegidos`.
bool CubreObjetivos(const PeticionCubiertaFija& peticion, const std::vector<int32_t>& elegidos);

}  // namespace orbimalla
