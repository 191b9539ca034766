#pragma once
#include <cstdint>
#include <vector>

#include "core/tabla_apuestas.h"

namespace orbimalla {

// The key of a bet over n base positions: 1 + sum of 2^(n-p) for every position p it holds
// (position 1 is the most significant bit). Exact in a double for n <= 50; the smallest key of a
// five-position bet is 32.
double Clave(const uint8_t* posiciones, int cuantas, int n);

// Midpoint of a bisection step: (low + high) / 2 rounded to the nearest integer, halves to the
// even neighbour (1..4 gives 2, and 1..2 gives 2).
int32_t PuntoMedio(int32_t low, int32_t high);

// Which bets are conditioned, by key. Up to 24 numbers a flag per possible key; from 25 the keys
// of the conditioned rows in ascending order (row r of a lexicographically ordered table has the
// entry C - r + 1), searched by bisection between ClaveMinima (32) and ClaveMaxima.
class TablaClaves {
  public:
    void Construir(const TablaApuestas& condicionadas, int n);
    // The slot of a key: the key itself (n <= 24) or its index in the ascending list; -1 when it
    // is not the key of a conditioned bet.
    int32_t BusquedaBinaria(double clave) const;
    double ClaveMinima() const { return 32; }
    double ClaveMaxima() const { return claveMaxima_; }
    bool PorIndice() const { return n_ <= 24; }

  private:
    int n_ = 0;
    int32_t C_ = 0;
    std::vector<uint64_t> banderas_;  // n <= 24: bit per key
    std::vector<double> claves_;      // n >= 25: entries 1..C
    double claveMaxima_ = 0;
};

}  // namespace orbimalla
