#pragma once
// Makes a full cover smaller without lists of neighbours, in a fraction of a second even at 50
// numbers. A bet's own draws are those no other bet of the cover meets. For some pairs of bets
// with one to three own draws each, a single other bet of S meets both bets' own draws: the two
// become that one. Between passes every bet with few own draws moves to a random other bet
// meeting them, which opens new pairs. No bet of S the cover meets is ever left uncovered, so the
// result covers whatever the start covered.
//
// A cover made of whole orbits has such pairs, which its group cannot see (50 numbers, "4 (n-1)":
// 19,250 bets become 19,144 in 0.1 s); a greedy cover has a few (26,592 become 26,560 in 0.2 s,
// 26,439 in 3 s).
#include <cstdint>
#include <functional>
#include <vector>

#include "optimization/universo.h"

namespace orbimalla::optimizacion {

// `filas`: rows of S (0-based, each once). `rondas`: rounds of moves, each followed by a pass of
// pairs. `seguir` is asked every few bets; false ends the work with the cover as it stands. The
// same start, rounds and seed give the same result.
std::vector<int32_t> Fusionar(const Universo& u, std::vector<int32_t> filas, int rondas, uint64_t semilla,
                              const std::function<bool()>& seguir);

}  // namespace orbimalla::optimizacion
