#pragma once
#include <cstdint>

namespace orbimalla {

// C(n,k) as the nearest integer (0 when k > n or k < 0).
int64_t CoeficienteBinomial(int n, int k);

// Lexicographic rank, 1..C(n,k), of the k numbers of 1..n given in strictly ascending order.
int32_t CombinacionANumero(int k, int n, const uint8_t* combinacion);

// The inverse: fills `combinacion` (k entries, ascending) with the combination of that rank.
void NumeroACombinacion(int32_t rango, int k, int n, uint8_t* combinacion);

}  // namespace orbimalla
