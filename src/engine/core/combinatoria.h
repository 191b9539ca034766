#pragma once
#include <cstdint>

#include "core/tabla_apuestas.h"

namespace orbimalla {

// n x (n-1) x ... with k - i factors; 1 when i == k. Exact in double for every n <= 50.
double ProductoDescendente(int n, int k, int i);

// C(n,k) as a double; 0 when n < k.
double Combinaciones(int n, int k);

// The bets of the whole system of n numbers: every 5-number bet of them, C(n,5); 0 below 5.
int64_t ApuestasSistemaTotal(int numeros);

struct CombinacionBase;
// The initial bets a base selection makes before any calculation: the whole system of its
// numbers when it has the two stars a bet needs, none otherwise.
int64_t ApuestasIniciales(const CombinacionBase& base);

// x! as a double (1 for 0 and 1). Used by the reduction window's own binomial.
double Fact(double x);

// 0 when n - k < 0, else Fact(n) / (Fact(n-k) x Fact(k)) rounded to the nearest integer.
int32_t COMBINAT(int n, int k);

// Writes every k-subset of the positions 1..n, in lexicographic order, into `tabla`
// (resized to C(n,k) rows x `columnas`); the columns k+1..5 get the filler 99.
// Returns the number of rows written.
int32_t GenerarCombinaciones(int n, int k, int columnas, TablaApuestas& tabla);

}  // namespace orbimalla
