#pragma once
// Exact optima of small covering problems (at most 64 bets in S), by exhaustive search, to hold
// the optimiser's results against.
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/tabla_apuestas.h"

namespace orbimalla::prueba {

// cubre[i]: the bets of S that bet i covers (shares at least m numbers with), one bit each.
inline std::vector<uint64_t> Coberturas(const TablaApuestas& S, int m) {
    std::vector<uint64_t> cubre(static_cast<std::size_t>(S.Filas()), 0);
    for (int32_t i = 1; i <= S.Filas(); ++i)
        for (int32_t t = 1; t <= S.Filas(); ++t) {
            int comunes = 0;
            for (int a = 0; a < 5; ++a)
                for (int b = 0; b < 5; ++b) comunes += S(i, a + 1) == S(t, b + 1) ? 1 : 0;
            if (comunes >= m) cubre[static_cast<std::size_t>(i - 1)] |= uint64_t{1} << (t - 1);
        }
    return cubre;
}

// The most bets of S that k bets of S cover together.
inline int MaximoCubierto(const std::vector<uint64_t>& cubre, int k) {
    const int C = static_cast<int>(cubre.size());
    int mejor = 0;
    std::function<void(int, int, uint64_t)> probar = [&](int desde, int quedan, uint64_t cubiertas) {
        if (quedan == 0 || desde == C) {
            mejor = std::max(mejor, std::popcount(cubiertas));
            return;
        }
        for (int i = desde; i < C; ++i)
            probar(i + 1, quedan - 1, cubiertas | cubre[static_cast<std::size_t>(i)]);
    };
    probar(0, k, 0);
    return mejor;
}

// The fewest bets of S covering at least `objetivo` bets of S.
inline int MinimoPara(const std::vector<uint64_t>& cubre, int objetivo) {
    for (int k = 1;; ++k)
        if (MaximoCubierto(cubre, k) >= objetivo) return k;
}

// The fewest bets of S covering all of S: the first uncovered bet must be covered by one of the
// bets that cover it, so only those are tried at each level.
inline int MinimoTotal(const std::vector<uint64_t>& cubre) {
    const int C = static_cast<int>(cubre.size());
    const uint64_t todas = C == 64 ? ~uint64_t{0} : (uint64_t{1} << C) - 1;
    std::function<bool(int, uint64_t)> cabe = [&](int quedan, uint64_t cubiertas) {
        if (cubiertas == todas) return true;
        if (quedan == 0) return false;
        const int t = std::countr_zero(~cubiertas);
        for (int i = 0; i < C; ++i)
            if ((cubre[static_cast<std::size_t>(i)] >> t & 1) &&
                cabe(quedan - 1, cubiertas | cubre[static_cast<std::size_t>(i)]))
                return true;
        return false;
    };
    for (int k = 1;; ++k)
        if (cabe(k, 0)) return k;
}

}  // namespace orbimalla::prueba
