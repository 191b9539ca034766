#pragma once
#include <cstdint>
#include <vector>

namespace orbimalla {

// Coverage counts laid out in visiting order, so that a greedy pick finds "the first position
// from here whose count reaches v" and "the largest count from here on" in logarithmic time
// instead of scanning. The counts sit in blocks of 16 (one cache line) under a small binary tree
// of block bounds. Counts only go down, one at a time, and a decrement touches nothing but its
// count: a block's bound may then stay above its true maximum, and the queries, which always look
// at the counts themselves before answering, lower the stale bounds they meet.
class ArbolMaximos {
  public:
    static constexpr int32_t kBloque = 16;

    // The values of positions 0..valores.size()-1 (all >= 0).
    void Construir(const std::vector<int32_t>& valores);
    int32_t Tamano() const { return n_; }
    int32_t Valor(int32_t pos) const { return hojas_[static_cast<std::size_t>(pos)]; }

    void Decrementar(int32_t pos) { --hojas_[static_cast<std::size_t>(pos)]; }

    // First position >= desde whose value is >= v (v >= 0), or -1.
    int32_t PrimeroAlMenos(int32_t desde, int32_t v);
    // Largest value over positions >= desde (-1 when there are none).
    int32_t MaximoDesde(int32_t desde);

  private:
    int32_t PrimerBloqueAlMenos(int32_t desde, int32_t v) const;
    int32_t MaximoBloquesDesde(int32_t desde) const;
    int32_t MaximoReal(int32_t bloque) const;
    void Ajustar(int32_t bloque, int32_t maximo);

    std::vector<int32_t> hojas_;  // padded to whole blocks with -1
    std::vector<int32_t> t_;      // binary tree over the block bounds (>= their true maxima)
    int32_t base_ = 1;            // first leaf of t_
    int32_t n_ = 0;
    int32_t bloques_ = 0;
};

}  // namespace orbimalla
