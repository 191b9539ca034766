#pragma once
#include <cstdint>

namespace orbimalla {

// The game: five numbers of 1..50 and two stars per bet. The stars come from a pool of 11 by
// default; the installation may switch to 12 (ReglasJuego), so tables of stars are sized for
// kEstrellasMaximo and every count or check takes the pool from the rules in force.
inline constexpr int kNumeros = 50;
inline constexpr int kEstrellas = 11;  // the default pool
inline constexpr int kEstrellasMaximo = 12;
inline constexpr int kNumerosPorApuesta = 5;
inline constexpr int kEstrellasPorApuesta = 2;
inline constexpr int64_t kPrecioApuestaCentimos = 200;    // the default price of a bet, in cents
inline constexpr int32_t kMaximoCombinaciones = 2118760;  // C(50,5)
inline constexpr int kMaximoParesEstrellas = 66;          // C(12,2), the largest pool

// Written into the columns a k-subset does not use; never a base position, so it never matches.
inline constexpr uint8_t kRelleno = 99;

// Idioma: 1 is Spanish, any other value English.
inline constexpr int16_t kEspanol = 1;
inline constexpr int16_t kIngles = 2;
inline bool EsEspanol(int16_t idioma) {
    return idioma == kEspanol;
}

}  // namespace orbimalla
