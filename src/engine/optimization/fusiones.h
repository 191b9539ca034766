#pragma once
// Makes a full cover smaller without lists of neighbours, in a fraction of a second even at 50
// numbers. A bet's own draws are those no other bet of the cover meets. A greedy cover has almost
// no bet without draws of its own (at 50 numbers, "4 (n-1)": 2 of 26,592), but many late bets
// have one or two, and for some pairs of them a single other bet of S meets both pairs' own draws:
// the two become that one. Between passes every bet with few draws of its own moves to a random
// other bet meeting them, which opens new pairs. No bet of S the cover meets is ever left
// uncovered, so the result covers whatever the start covered.
//
// Over orbits the searches start from random covers and take their first seconds to come down to
// the greedy's size (50 numbers: about 5 s on 2 threads): this is what a short budget can still
// gain there (50 numbers, "4 (n-1)", one thread: 26,560 bets in 0.2 s, 26,439 in 3 s).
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
