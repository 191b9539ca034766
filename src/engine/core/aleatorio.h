#pragma once
#include <cstdint>

namespace orbimalla {

// The program's own pseudo-random generator. Its sequence for a given seed is fixed by this code
// alone (no standard distributions, whose outputs differ between libraries), so a reduction
// seeded with the same number repeats its result on every platform and compiler.
class Aleatorio {
  public:
    Aleatorio() { Reiniciar(); }

    // Back to the state at construction.
    void Reiniciar();
    // Seeds with a number: the same seed gives the same sequence.
    void Sembrar(int64_t semilla);
    // Seeds from the clock.
    void SembrarReloj();
    // Uniform value in [0, 1).
    double Siguiente();
    // Raw 64-bit output.
    uint64_t SiguienteBits();

  private:
    uint64_t s_[4];
};

}  // namespace orbimalla
