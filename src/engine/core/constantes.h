#pragma once
#include <cstdint>

namespace orbimalla {

// The game: five numbers of 1..50 and two stars of 1..11 per bet; every bet costs 2 euros.
inline constexpr int kNumeros = 50;
inline constexpr int kEstrellas = 11;
inline constexpr int kNumerosPorApuesta = 5;
inline constexpr int kEstrellasPorApuesta = 2;
inline constexpr int kPrecioApuesta = 2;
inline constexpr int32_t kMaximoCombinaciones = 2118760;  // C(50,5)
inline constexpr int kMaximoParesEstrellas = 55;          // C(11,2)

// Written into the columns a k-subset does not use; never a base position, so it never matches.
inline constexpr uint8_t kRelleno = 99;

// Idioma: 1 is Spanish, any other value English.
inline constexpr int16_t kEspanol = 1;
inline constexpr int16_t kIngles = 2;
inline bool EsEspanol(int16_t idioma) { return idioma == kEspanol; }

}  // namespace orbimalla
