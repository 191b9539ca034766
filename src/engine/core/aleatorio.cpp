#include "core/aleatorio.h"

#include <chrono>

namespace orbimalla {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

inline uint64_t Rotar(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Aleatorio::Reiniciar() {
    Sembrar(0x4F52424D414C4C41LL);
}

void Aleatorio::Sembrar(int64_t semilla) {
    uint64_t x = static_cast<uint64_t>(semilla);
    for (auto& s : s_) s = SplitMix(x);
}

void Aleatorio::SembrarReloj() {
    const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Sembrar(static_cast<int64_t>(ahora));
}

// xoshiro256**: small, fast and of good quality.
uint64_t Aleatorio::SiguienteBits() {
    const uint64_t resultado = Rotar(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotar(s_[3], 45);
    return resultado;
}

double Aleatorio::Siguiente() {
    // The top 53 bits scaled by 2^-53: exact, and always below 1.
    return static_cast<double>(SiguienteBits() >> 11) * 0x1.0p-53;
}

}  // namespace orbimalla
