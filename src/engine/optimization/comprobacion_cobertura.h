#pragma once
// The independent check of an optimised system. It shares no data structure with the search: it
// marks every m-subset of the chosen bets in a table indexed by the lexicographic rank of m-subsets
// and asks, for every bet of S, whether one of its m-subsets is marked (two bets share at least m
// numbers exactly when they have a common m-subset).
#include <cstdint>
#include <string>
#include <vector>

#include "core/tabla_apuestas.h"

namespace orbimalla {

struct ComprobacionCobertura {
    bool valida = false;    // every chosen bet is a bet of S, once, with five distinct values 1..n
    int32_t cubiertas = 0;  // bets of S sharing at least m numbers with some chosen bet
    std::string motivo;     // why it is not valid
};

// Checks sets of chosen bets against the rows of `S`, all in positions 1..n (rows of S: five
// ascending values, distinct rows), for 1 <= m <= 5. S is read when built and at every check, so
// it must outlive the checker.
class ComprobadorCobertura {
  public:
    ComprobadorCobertura(const TablaApuestas& S, int n, int m);
    // The first `apuestas` rows of `D` (columns 1..5).
    ComprobacionCobertura Comprobar(const TablaApuestas& D, int32_t apuestas) const;

  private:
    const TablaApuestas& S_;
    int n_, m_;
    std::string error_;
    std::vector<uint64_t> claves_;  // rows of S packed, sorted
};

inline ComprobacionCobertura ComprobarCobertura(const TablaApuestas& S, const TablaApuestas& D,
                                                int32_t apuestas, int n, int m) {
    return ComprobadorCobertura(S, n, m).Comprobar(D, apuestas);
}

// Whether `cubiertas` of `total` bets meet a percentage target: Fix(cubiertas / total x 100) >= p.
inline bool AlcanzaPorcentaje(int64_t cubiertas, int64_t total, int porcentaje) {
    return cubiertas * 100 >= static_cast<int64_t>(porcentaje) * total;
}

}  // namespace orbimalla
