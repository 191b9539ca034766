#pragma once
#include <cstdint>
#include <vector>

namespace orbimalla {

// Coverage counts laid out in visiting order, with the maximum of every power-of-two block above
// them, so that a greedy pick finds "the first position from here whose count reaches v" and "the
// largest count from here on, at its first position" in logarithmic time instead of scanning.
// Counts only go down, one at a time; an update stops climbing as soon as a block's maximum does
// not change, which is almost always at once.
class ArbolMaximos {
  public:
    // The values of positions 0..valores.size()-1.
    void Construir(const std::vector<int32_t>& valores);
    int32_t Tamano() const { return n_; }
    int32_t Valor(int32_t pos) const { return t_[static_cast<std::size_t>(base_ + pos)]; }

    void Decrementar(int32_t pos) {
        std::size_t i = static_cast<std::size_t>(base_ + pos);
        --t_[i];
        for (i >>= 1; i >= 1; i >>= 1) {
            const int32_t a = t_[2 * i], b = t_[2 * i + 1];
            const int32_t m = a > b ? a : b;
            if (m == t_[i]) break;
            t_[i] = m;
        }
    }

    // First position >= desde whose value is >= v (v >= 0), or -1.
    int32_t PrimeroAlMenos(int32_t desde, int32_t v) const;
    // Largest value over positions >= desde (-1 when there are none).
    int32_t MaximoDesde(int32_t desde) const;

  private:
    std::vector<int32_t> t_;
    int32_t base_ = 1;  // leaves start here
    int32_t n_ = 0;
};

}  // namespace orbimalla
