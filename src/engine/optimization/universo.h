#pragma once
// The set S as the search sees it: every bet a bit mask over the positions, and an index from the
// colex rank of any five-subset to its row in S (or -1). Built once, read by every search thread.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/rango_colex.h"
#include "core/tabla_apuestas.h"

namespace orbimalla::optimizacion {

class Universo {
  public:
    // S in positions 1..n (rows of five ascending values). Returns false when a row is not a bet
    // of 1..n or repeats another.
    bool Construir(const TablaApuestas& S, int n, int m);

    int n() const { return n_; }
    int m() const { return m_; }
    int32_t C() const { return static_cast<int32_t>(mascaras_.size()); }
    uint64_t Mascara(int32_t i) const { return mascaras_[static_cast<std::size_t>(i)]; }

    // Row of S of a five-subset given as a mask, or -1.
    int32_t Indice(uint64_t mascara) const {
        return indice_[static_cast<std::size_t>(RangoColexMascara(mascara))];
    }

    // Calls f(i) for every bet i of S sharing at least m numbers with the five-subset `b` (b
    // itself first when it is in S). Neighbours are found through ranks, never stored.
    template <class F>
    void ParaVecinas(uint64_t b, F&& f) const;

    // Bets of 1..n sharing at least m numbers with a given bet (itself included): an upper bound
    // of what ParaVecinas visits.
    int64_t TamanoVecindario() const { return vecindario_; }

    static int Comunes(uint64_t a, uint64_t b) { return std::popcount(a & b); }

  private:
    int n_ = 0;
    int m_ = 0;
    int64_t vecindario_ = 0;
    std::vector<uint64_t> mascaras_;
    std::vector<int32_t> indice_;
};

template <class F>
void Universo::ParaVecinas(uint64_t b, F&& f) const {
    auto visitar = [&](uint64_t t) {
        const int32_t i = Indice(t);
        if (i >= 0) f(i);
    };
    visitar(b);
    const int cambios = 5 - m_;
    if (cambios <= 0) return;
    int dentro[5];
    int fuera[64];
    int nd = 0, nf = 0;
    for (int p = 0; p < n_; ++p) {
        if (b >> p & 1)
            dentro[nd++] = p;
        else
            fuera[nf++] = p;
    }
    // One number out, one in.
    for (int a = 0; a < 5; ++a) {
        const uint64_t sinA = b & ~(uint64_t{1} << dentro[a]);
        for (int x = 0; x < nf; ++x) visitar(sinA | uint64_t{1} << fuera[x]);
    }
    if (cambios < 2) return;
    for (int a = 0; a < 5; ++a)
        for (int c = a + 1; c < 5; ++c) {
            const uint64_t sin = b & ~(uint64_t{1} << dentro[a]) & ~(uint64_t{1} << dentro[c]);
            for (int x = 0; x < nf; ++x)
                for (int y = x + 1; y < nf; ++y)
                    visitar(sin | uint64_t{1} << fuera[x] | uint64_t{1} << fuera[y]);
        }
    if (cambios < 3) return;
    for (int a = 0; a < 5; ++a)
        for (int c = a + 1; c < 5; ++c)
            for (int d = c + 1; d < 5; ++d) {
                const uint64_t sin = b & ~(uint64_t{1} << dentro[a]) & ~(uint64_t{1} << dentro[c]) &
                                     ~(uint64_t{1} << dentro[d]);
                for (int x = 0; x < nf; ++x)
                    for (int y = x + 1; y < nf; ++y)
                        for (int z = y + 1; z < nf; ++z)
                            visitar(sin | uint64_t{1} << fuera[x] | uint64_t{1} << fuera[y] |
                                    uint64_t{1} << fuera[z]);
            }
    if (cambios < 4) return;
    // m = 1: four out, four in.
    for (int a = 0; a < 5; ++a) {
        const uint64_t queda = uint64_t{1} << dentro[a];
        for (int x = 0; x < nf; ++x)
            for (int y = x + 1; y < nf; ++y)
                for (int z = y + 1; z < nf; ++z)
                    for (int w = z + 1; w < nf; ++w)
                        visitar(queda | uint64_t{1} << fuera[x] | uint64_t{1} << fuera[y] |
                                uint64_t{1} << fuera[z] | uint64_t{1} << fuera[w]);
    }
}

}  // namespace orbimalla::optimizacion
