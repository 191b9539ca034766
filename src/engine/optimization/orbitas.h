#pragma once
// The orbits of the bets of S under a turn of the positions. A system the turn maps onto itself
// is a union of orbits, and it covers a bet exactly when it covers every bet of that bet's orbit,
// so a search may choose orbits and count coverage per orbit: the space is about n times smaller,
// and many of the smallest known systems of this kind are built so. It only applies when S itself
// is mapped onto itself (full systems are).
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "optimization/universo.h"

namespace orbimalla::optimizacion {

class Orbitas {
  public:
    // The turn p -> p + 1 mod n of the positions 0..n-1; with `fijo`, the last position stays
    // where it is and the others turn (p -> p + 1 mod n - 1). False when S is not mapped onto
    // itself (or too large to be worth it).
    bool Construir(const Universo& u, bool fijo = false);

    int32_t Cuantas() const { return static_cast<int32_t>(representante_.size()); }
    int32_t De(int32_t apuesta) const { return orbita_[static_cast<std::size_t>(apuesta)]; }
    uint64_t Representante(int32_t o) const { return representante_[static_cast<std::size_t>(o)]; }
    int32_t Tamano(int32_t o) const { return inicio_[static_cast<std::size_t>(o) + 1] - inicio_[static_cast<std::size_t>(o)]; }
    // The bets (rows of S) of orbit o.
    const int32_t* Elementos(int32_t o) const { return elementos_.data() + inicio_[static_cast<std::size_t>(o)]; }
    uint64_t Girar(uint64_t b) const {
        uint64_t r = 0;
        for (; b != 0; b &= b - 1) r |= uint64_t{1} << imagen_[static_cast<std::size_t>(std::countr_zero(b))];
        return r;
    }
    int n() const { return n_; }

  private:
    int n_ = 0;
    std::array<uint8_t, 64> imagen_{};  // where the turn takes each position
    std::vector<int32_t> orbita_;
    std::vector<uint64_t> representante_;
    std::vector<int32_t> inicio_;
    std::vector<int32_t> elementos_;
};

}  // namespace orbimalla::optimizacion
