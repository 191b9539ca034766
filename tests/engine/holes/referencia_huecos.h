#pragma once
// Holes found literally: every scenario against every bet, counting equal numbers one by one.
#include <algorithm>
#include <vector>

#include "core/tabla_apuestas.h"

namespace orbimalla::referencia {

// The best match of scenario row `i` (its first k places) over the first `r` bets.
inline int MejorAcierto(const TablaApuestas& escenarios, int32_t i, int k, const TablaApuestas& apuestas,
                        int32_t r) {
    int mejor = 0;
    for (int32_t b = 1; b <= r; ++b) {
        int m = 0;
        for (int x = 0; x < k; ++x) {
            const uint8_t n = escenarios(i, x + 1);
            if (n < 1 || n > 50) continue;
            const uint8_t* f = apuestas.Fila(b);
            if (std::find(f, f + 5, n) != f + 5) ++m;
        }
        mejor = std::max(mejor, m);
    }
    return mejor;
}

// Rows (1-based) of the scenarios whose best match is below J.
inline std::vector<int32_t> Huecos(const TablaApuestas& escenarios, int32_t t, int k,
                                   const TablaApuestas& apuestas, int32_t r, int J) {
    std::vector<int32_t> h;
    for (int32_t i = 1; i <= t; ++i)
        if (MejorAcierto(escenarios, i, k, apuestas, r) < J) h.push_back(i);
    return h;
}

}  // namespace orbimalla::referencia
