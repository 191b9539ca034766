#pragma once
// Colex ranks of subsets of up to five numbers, for tables indexed by subset (one slot per subset
// of each size). Numbers are handled as keys 0..49 in ascending order, or as the bits of a mask
// (keys 0..63); the caller chooses the key. One table of binomials serves every such index.
#include <array>
#include <bit>
#include <cstdint>

#include "core/constantes.h"

namespace orbimalla {

// Keys of a subset given as a bit mask: 0..63.
inline constexpr int kClavesMascara = 64;

// c[t][v] = C(v, t) for v = 0..64 and t = 0..5, built at compile time (C(64, 5) fits in 32 bits).
struct TablaBinomialColex {
    std::array<std::array<int32_t, kClavesMascara + 1>, kNumerosPorApuesta + 1> c{};
    constexpr TablaBinomialColex() {
        for (int v = 0; v <= kClavesMascara; ++v) {
            c[0][v] = 1;
            for (int t = 1; t <= kNumerosPorApuesta; ++t)
                c[t][v] = v == 0 ? 0 : c[t - 1][v - 1] + c[t][v - 1];
        }
    }
};
inline constexpr TablaBinomialColex kBinomial{};

// The colex rank of {x1 < .. < xt} among the t-subsets is sum C(x_i, i). Here the subset is the
// keys of `v` (ascending) at the positions set in `mascara`; it lies in 0..C(50, t) - 1.
template <class Clave>
inline int32_t RangoColex(const Clave* v, unsigned mascara) {
    int32_t r = 0;
    int t = 1;
    for (int p = 0; mascara != 0; ++p, mascara >>= 1)
        if (mascara & 1u) r += kBinomial.c[t++][v[p]];
    return r;
}

// The same rank for a subset of at most five keys given as the set bits of `mascara` (bit p for
// key p): in 0..C(64, t) - 1, and in 0..C(n, t) - 1 when every key is below n.
inline int32_t RangoColexMascara(uint64_t mascara) {
    int32_t r = 0;
    for (int t = 1; mascara != 0; ++t, mascara &= mascara - 1) r += kBinomial.c[t][std::countr_zero(mascara)];
    return r;
}

}  // namespace orbimalla
