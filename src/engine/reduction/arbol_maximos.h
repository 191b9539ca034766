#pragma once
#include <cstdint>
#include <vector>

namespace orbimalla {

// Coverage counts laid out in visiting order, so that a greedy pick finds "the first position
// from here whose count reaches v" and "the largest count from here on" in logarithmic time
// instead of scanning. The counts sit in blocks of 16 (one cache line); a small binary tree holds
// the maximum of every block. Counts only go down, one at a time, and a decrement touches the
// tree only when it lowers its block's maximum, so most cost one memory access.
class ArbolMaximos {
  public:
    static constexpr int32_t kBloque = 16;

    // The values of positions 0..valores.size()-1 (all >= 0).
    void Construir(const std::vector<int32_t>& valores);
    int32_t Tamano() const { return n_; }
    int32_t Valor(int32_t pos) const { return hojas_[static_cast<std::size_t>(pos)]; }

    void Decrementar(int32_t pos) {
        const int32_t viejo = hojas_[static_cast<std::size_t>(pos)]--;
        const int32_t b = pos / kBloque;
        std::size_t i = static_cast<std::size_t>(base_ + b);
        if (viejo != t_[i]) return;
        const int32_t* h = hojas_.data() + static_cast<std::size_t>(b) * kBloque;
        int32_t m = h[0];
        for (int j = 1; j < kBloque; ++j) m = h[j] > m ? h[j] : m;
        if (m == viejo) return;
        t_[i] = m;
        for (i >>= 1; i >= 1; i >>= 1) {
            const int32_t a = t_[2 * i], c = t_[2 * i + 1];
            const int32_t mm = a > c ? a : c;
            if (mm == t_[i]) break;
            t_[i] = mm;
        }
    }

    // First position >= desde whose value is >= v (v >= 0), or -1.
    int32_t PrimeroAlMenos(int32_t desde, int32_t v) const;
    // Largest value over positions >= desde (-1 when there are none).
    int32_t MaximoDesde(int32_t desde) const;

  private:
    int32_t PrimerBloqueAlMenos(int32_t desde, int32_t v) const;
    int32_t MaximoBloquesDesde(int32_t desde) const;

    std::vector<int32_t> hojas_;  // padded to whole blocks with -1
    std::vector<int32_t> t_;      // binary tree over the block maxima
    int32_t base_ = 1;            // first leaf of t_
    int32_t n_ = 0;
    int32_t bloques_ = 0;
};

}  // namespace orbimalla
