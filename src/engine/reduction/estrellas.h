#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/aleatorio.h"
#include "core/estado_programa.h"

namespace orbimalla {

// Star types of `cboTipoReduccionEstrellas` (kTiposEstrellas); -1 = none selected.
inline constexpr int16_t kEstrellas2n = 0;
inline constexpr int16_t kEstrellas1n1 = 1;
inline constexpr int16_t kEstrellasRandom = 2;
inline constexpr int16_t kEstrellasSecuential = 3;

using ParEstrellas = std::array<uint8_t, 2>;

// The star pairs of the selected stars for a star type: every pair in lexicographic order for
// "2 (n)", "Random" and "Secuential"; for "1 (n-1)" pairs that together hold every selected star
// ((s1,s2), (s3,s4), ...; with an odd count the last pair is (sS, s1); when an odd pool is marked
// whole, its last star is left out). None for no type. `pool` is the rules' star count.
std::vector<ParEstrellas> GenerarParesEstrellas(const CombinacionBase& base, int16_t tipo,
                                                int pool = kEstrellas);

// Attaches the stars to the R = estado.numApuestasReducidas reduced combinations of
// estado.TablaReducidas and stores the pairs in estado.ParesEstrellas / NumParesEstrellas.
// "2 (n)" and "1 (n-1)": R x P rows, all rows with pair 1 first, then pair 2, ...;
// "Random": R rows, each with a pair drawn from `generador`; "Secuential": R rows, pairs dealt in
// turn. The pool is estado.reglas'. The first form seeds a generator from the clock for "Random".
void AplicarEstrellas(EstadoPrograma& estado, int16_t tipo);
void AplicarEstrellas(EstadoPrograma& estado, int16_t tipo, Aleatorio& generador);

// Combinations x multiplier = bets. From file: 1; fewer than two stars: 0; "2 (n)": C(S,2);
// "1 (n-1)": S/2 (even S), (S+1)/2 (odd S below the pool), (S-1)/2 (an odd pool marked whole);
// "Random"/"Secuential": 1; no type: 0.
int32_t MultiplicadorEstrellas(ModoBase modo, int numEstrellas, int16_t tipo, int pool = kEstrellas);

// The three counter rows of the main window: multiplier and totals (bets); each price is total x
// the price of a bet.
struct TotalesApuestas {
    int32_t multiplicador = 0;
    int64_t iniciales = 0;
    int64_t condicionadas = 0;
    int64_t reducidas = 0;
};
TotalesApuestas ActualizarTotales(ModoBase modo, int numEstrellas, int16_t tipo,
                                  int64_t combinacionesIniciales, int64_t combinacionesCondicionadas,
                                  int64_t combinacionesReducidas, int pool = kEstrellas);

}  // namespace orbimalla
